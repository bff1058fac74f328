// usage: velmora-tour TOUR GALLERY
// Runs a tour from a fresh data folder. Its shots go to GALLERY/<tour>/, and contact sheets of them to GALLERY.
#include "drive/commands.h"
#include "platform/storage/storage.h"
#include "ui/theme.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <iostream>

using namespace velmora;

namespace {

constexpr int sheetColumns = 2;
constexpr int shotsASheet = 6;
constexpr QSize sheetCell{810, 514};

/// The tour's lines, with each "include FILE" replaced by the lines of that file.
QStringList linesOf(const QString& tour) {
    const auto text = storage::readFile(tour);
    if (!text)
        quitWith("cannot read " + tour);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(*text).split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("include "))
            lines += linesOf(QFileInfo(tour).dir().filePath(line.section(' ', 1)));
        else if (!line.startsWith('#'))
            lines += line;
    return lines;
}

/// Takes the "with OPTION TEXT" lines out of a tour: a link, a referrer, a seed, no connection, no browser, or an
/// option of the server.
drive::Driver::Setup takeSetup(QStringList& lines, const QString& data) {
    drive::Driver::Setup setup{{.data = data}};
    QByteArray serverOptions;
    lines.removeIf([&](const QString& line) {
        const QString text = line.section(' ', 2);
        if (line.startsWith("with link "))
            setup.options.link = text;
        else if (line.startsWith("with referrer "))
            setup.options.referrer = text;
        else if (line.startsWith("with seed "))
            setup.seed = text.toULongLong();
        else if (line == "with offline")
            setup.offline = true;
        else if (line == "with no browser")
            setup.noBrowser = true;
        else if (line.startsWith("with server "))
            serverOptions += text.toUtf8() + '\n';
        else
            return false;
        return true;
    });
    storage::writeFile(data + "/server/options.txt", serverOptions);
    return setup;
}

/// Points out what a person would stumble over on the stage; answers whether all of it is allowed.
bool remarkOn(drive::Driver& driver, const QString& shot) {
    bool allowed = true;
    for (const drive::Remark& remark : drive::remarksOn(driver.stage())) {
        std::cout << "look at " << shot.toStdString() << ": " << remark.what.toStdString() << ' '
                  << remark.path.toStdString() << " \"" << remark.text.toStdString() << '"'
                  << (drive::isAllowed(remark) ? " (allowed)" : "") << '\n';
        allowed = allowed && drive::isAllowed(remark);
    }
    return allowed;
}

void writeSheets(const QStringList& shots, const QString& prefix) {
    for (qsizetype first = 0; first < shots.size(); first += shotsASheet) {
        const QStringList some = shots.mid(first, shotsASheet);
        const int rows = static_cast<int>(some.size() + sheetColumns - 1) / sheetColumns;
        QImage sheet(sheetCell.width() * sheetColumns, sheetCell.height() * rows, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setFont(ui::title(20).font());
        for (int index = 0; index < some.size(); ++index) {
            const QPoint corner(index % sheetColumns * sheetCell.width() + 5,
                                index / sheetColumns * sheetCell.height());
            painter.drawText(corner + QPoint(0, 22), QFileInfo(some[index]).baseName());
            // A bitmap taller than the stage, such as a portrait card, is fitted into its cell.
            QImage picture(some[index]);
            if (picture.height() > stageRect.height())
                picture = picture.scaledToHeight(int(stageRect.height()), Qt::SmoothTransformation);
            painter.drawImage(corner + QPoint(0, 30), picture);
        }
        drive::writePicture(sheet, QString("%1-%2.png").arg(prefix).arg(first / shotsASheet + 1));
    }
}

} // namespace

int main(int count, char** arguments) try {
    if (count != 3)
        quitWith("usage: velmora-tour TOUR GALLERY");
    const QString folder = QString(arguments[2]) + '/' + QFileInfo(arguments[1]).baseName();
    QDir(folder).removeRecursively();
    const QTemporaryDir data;
    QStringList lines = linesOf(arguments[1]);
    drive::Driver driver(takeSetup(lines, data.path()));

    QStringList shots;
    bool passed = true;
    // A shot with a remark fails the tour once it has run to its end, so that every remark is printed.
    bool remarkable = false;
    for (qsizetype index = 0; index < lines.size() && passed; ++index) {
        QString line = lines[index];
        if (line.startsWith("shot ")) {
            const QString name = QFileInfo(line.section(' ', 1, 1)).baseName();
            remarkable = !remarkOn(driver, name) || remarkable;
            shots += folder + '/' + name + ".png";
            const QString bitmap = line.section(' ', 2);
            line = "shot " + shots.last() + (bitmap.isEmpty() ? QString() : ' ' + bitmap);
        }
        const QJsonObject answer = drive::execute(driver, line);
        passed = answer["ok"].toBool();
        if (!passed) {
            std::cerr << "command " << index + 1 << " (" << line.toStdString()
                      << "): " << answer["error"].toString().toStdString() << '\n';
            shots += folder + "/failed.png";
            driver.shot(shots.last());
        }
    }
    writeSheets(shots, folder);
    if (remarkable)
        std::cerr << "a shot has remarks: look at them above\n";
    return passed && !remarkable ? 0 : 1;
} catch (const drive::Refusal& refusal) {
    quitWith(refusal.what());
}

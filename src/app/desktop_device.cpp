/*
 * Carries out the app's requests through Qt's desktop services and the session bus, and turns
 * minimising and restoring the window into the calls `deactivated` and `activated`. `useWindow`
 * has to come before `exit`, which acts on the window stored there. Both file choosers share one
 * helper, which hands back a dialog that is not open yet so that each can finish setting it up.
 */
#include "app/desktop_device.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QNetworkInterface>
#include <QStandardPaths>

namespace velmora {
namespace {

/// The dialog does not block, so the app's clock and requests go on behind it.
QFileDialog& showFileDialog(QWidget* window, Owner& owner, const QString& filter, Device::FileHandler chosen) {
    auto* dialog =
        new QFileDialog(window, {}, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A cancelled dialog passes on the empty text, as does an accepted one with nothing selected,
    // since `value(0)` of an empty list is an empty string.
    QObject::connect(dialog, &QDialog::finished, [dialog, chosen = owner.guard(std::move(chosen))](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    // Opened from the event loop, after the caller has set the mode, folder and name on the
    // returned dialog.
    QMetaObject::invokeMethod(
        dialog, [dialog] { dialog->open(); }, Qt::QueuedConnection);
    return *dialog;
}

} // namespace

void DesktopDevice::useWindow(QWidget& window) {
    window_ = &window;
    window.installEventFilter(this);
}

bool DesktopDevice::eventFilter(QObject*, QEvent* event) {
    // Maximising changes the window state too. Comparing with the stored flag lets through only a
    // change into or out of minimised.
    if (event->type() == QEvent::WindowStateChange && window_->isMinimized() != minimised_) {
        minimised_ = !minimised_;
        minimised_ ? deactivated() : activated();
    }
    return false;
}

bool DesktopDevice::openUrl(const QString& url) {
    return (url.startsWith("https://") || url.startsWith("tel:")) && QDesktopServices::openUrl(url);
}

void DesktopDevice::exit() {
    // Queued, so that the caller returns before the window closes.
    QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

void DesktopDevice::keepAwake() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    QDBusConnection::sessionBus().send(call << QString("Velmora") << QString("Maths practice"));
}

bool DesktopDevice::isConnected() const {
    // A server on this machine needs no network, so it counts as connected even with every cable
    // out.
    const QString server = QUrl(settings().host).host();
    if (server == "localhost" || QHostAddress(server).isLoopback())
        return true;
    // No request is sent: one global address is enough, and Qt counts private ones such as
    // 192.168.x.x as global.
    return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

void DesktopDevice::chooseFileToSave(Owner& owner, const QString& suggestedName, FileHandler chosen) {
    QFileDialog& dialog = showFileDialog(window_, owner, "Pictures (*.jpg)", std::move(chosen));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The user's pictures folder, made if it is not there yet, since the dialog falls back to the home folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QDir().mkpath(folder);
    dialog.setDirectory(folder);
    dialog.selectFile(QDir(folder).filePath(suggestedName));
}

void DesktopDevice::choosePictureToOpen(Owner& owner, FileHandler chosen) {
    showFileDialog(window_, owner, "Pictures (*.jpg *.jpeg *.png)", std::move(chosen))
        .setFileMode(QFileDialog::ExistingFile);
}

} // namespace velmora

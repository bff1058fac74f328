#pragma once

#include "native/desk.h"

namespace velmora::native {

/// A context whose operations are a table. One that is not in it has no meaning here, and gives the empty value.
class TableContext : public ExtensionContext {
public:
    QVariant call(const QString& operation, const QVariantList& arguments) final;

protected:
    /// Safe to read past its end.
    struct Arguments {
        const QVariantList& list;
        QString text(int index) const { return list.value(index).toString(); }
        double number(int index) const { return list.value(index).toDouble(); }
        QString id(int index) const { return QString::number(toWhole(number(index))); }
        QImage picture(int index) const { return list.value(index).value<QImage>(); }
    };

    void does(const QString& operation, std::function<void(const Arguments&)> action);
    void gives(const QString& operation, std::function<QVariant()> value);

private:
    QHash<QString, std::function<QVariant(const Arguments&)>> operations_;
};

/// The desktop's side of `QZShare`.
class ShareContext final : public TableContext {
public:
    void serve(Desk& desk);

private:
    void serveDevice(Desk& desk);
    void serveSharing(Desk& desk);
    void servePanels(Desk& desk);
    void serveForms(Desk& desk);
    void serveSpeech(Desk& desk);

    std::optional<double> volumeBefore_;
    Owner utterance_;
};

/// The desktop's side of `QZTools`.
class ToolsContext final : public TableContext {
public:
    void serve(Desk& desk);

private:
    void setAlarm(Desk& desk, qint64 when, qint64 interval, const QString& title, const QString& message);

    Owner alarms_;
};

/// The same text on every start of this install.
QString deviceId();

} // namespace velmora::native

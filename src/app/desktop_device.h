#pragma once

#include "platform/device/device.h"

#include <QObject>

namespace velmora {

/// The desktop: its browser, its file dialogs, its screen saver, and a window that is minimised and brought back.
class DesktopDevice final : public Device, private QObject {
public:
    void useWindow(QWidget& window);

    bool openUrl(const QString& url) override;
    void exit() override;
    void keepAwake() override;
    bool isConnected() const override;
    void chooseFileToSave(Owner& owner, const QString& suggestedName, FileHandler chosen) override;
    void choosePictureToOpen(Owner& owner, FileHandler chosen) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_ = nullptr;
    bool minimised_ = false;
};

} // namespace velmora

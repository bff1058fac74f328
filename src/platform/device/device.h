#pragma once

#include "platform/clock/signal.h"

namespace velmora {

enum class DeviceKey { Back, Menu, Search };

/// The machine the app runs on.
class Device {
public:
    /// Gets the chosen file's path, or the empty text when the user cancelled.
    using FileHandler = std::function<void(const QString& path)>;

    virtual ~Device() = default;

    /// Opens an https or tel address in the program that the user has for it. Says whether one took it: false when
    /// the address is refused, or no program for it could be started.
    virtual bool openUrl(const QString& url) = 0;
    /// Leaves the app once the saves under way have arrived.
    virtual void exit() = 0;
    virtual void keepAwake() = 0;
    /// Whether the product's server could be reached at all.
    virtual bool isConnected() const = 0;
    virtual void chooseFileToSave(Owner& owner, const QString& suggestedName, FileHandler chosen) = 0;
    virtual void choosePictureToOpen(Owner& owner, FileHandler chosen) = 0;

    Signal<DeviceKey> keyPressed;
    Signal<> activated;
    Signal<> deactivated;
    /// The app was started or brought back, with the link that did it or the empty text.
    Signal<QString> invoked;
    /// The app is about to end: the last moment to send a save.
    Signal<> closing;

    /// What the app was started with.
    QString link;
    QString installReferrer;
};

Device& device();
void useDevice(Device& device);

} // namespace velmora

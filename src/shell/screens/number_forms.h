#pragma once

#include "platform/display/clip.h"
#include "ui/dialog.h"

namespace velmora::shell {

/// A form that takes a number of a fixed length: the entry on state 2, the wait for the server on state 3.
class NumberForm : public Clip {
protected:
    struct Look {
        const char* picture;
        const char* heading;
        const char* placeholder;
        int digits;
        const char* wrongLength;
    };

    explicit NumberForm(Look look);

    /// Adds rows of its own under the number.
    virtual void addRows(ui::Dialog& /*dialog*/) {}
    /// What is wrong with a number of the right length; nothing when it may be sent.
    virtual QString problemWith(const QString& /*number*/) const { return {}; }
    virtual void submit(const QString& number) = 0;
    /// Hears each change of the number as it is typed.
    virtual void typed(const QString& /*number*/) {}
    /// Goes back to an empty entry.
    void refuse(const QString& message);
    Layer& waiting() { return *waiting_; }

private:
    void buildEntry(Layer& layer);

    Look look_;
    Layer* waiting_;
    std::optional<QString> refusal_;
};

/// Asks a new user for their mobile number and gender.
class namengendermc_27 final : public NumberForm {
public:
    /// `typing` is told at the first digit and again once the number is whole.
    namengendermc_27(std::function<void(const QString&)> signIn, Action typing);

private:
    void addRows(ui::Dialog& dialog) override;
    QString problemWith(const QString& number) const override;
    void submit(const QString& number) override;
    void typed(const QString& number) override;

    std::function<void(const QString&)> signIn_;
    Action typing_;
};

/// Asks for the one-time code that admits this device.
class otpcheckmc_39 final : public NumberForm {
public:
    /// `changeNumber` leads back to the number, for a child who has no code for it.
    otpcheckmc_39(Action accepted, Action changeNumber);

private:
    void addRows(ui::Dialog& dialog) override;
    void submit(const QString& code) override;

    Action accepted_;
    Action changeNumber_;
    Layer* asking_;
    int asksUnderWay_ = 0;
};

} // namespace velmora::shell

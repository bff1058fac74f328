#pragma once

#include "platform/display/node.h"
#include "platform/fields.h"

#include <QImage>

#include <variant>

namespace velmora {

/// What a registry entry holds. A new value is absent: it equals no text and no number, and counts as false.
class Value {
public:
    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString(text)) {}
    Value(double number) : held_(number) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(bool truth) : held_(truth) {}
    Value(Fields list) : held_(std::move(list)) {}
    Value(QImage image) : held_(std::move(image)) {}
    /// A screen or a module; a null one is the "nothing" that drops a module.
    Value(Node* node) : held_(Ref<Node>(node)) {}

    bool isAbsent() const { return is<std::monostate>(); }
    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(held_);
    }
    /// What is held if it is of this kind, otherwise the kind's empty value.
    template <class Kind>
    Kind as() const {
        return is<Kind>() ? std::get<Kind>(held_) : Kind{};
    }

    /// A text as it is, a number or a boolean written out, a list joined by commas; otherwise empty.
    QString text() const;
    /// A number as it is, a text converted; otherwise NaN, which compares with nothing.
    double number() const;

    /// Two texts compare as texts; a text and a number compare as numbers.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, QString, double, bool, Fields, QImage, Ref<Node>> held_;
};

} // namespace velmora

#pragma once

#include "platform/display/clip.h"
#include "registry/value.h"

#include <span>

// A key is declared once, `inline constexpr TextKey stud_id{"stud_id"};` in `velmora::key`, and then used like a
// variable: `key::stud_id()` reads it and `key::stud_id = "7"` writes it.
namespace velmora {

/// What all keys can do. A table of keys of mixed kinds holds this type.
class Key {
public:
    constexpr explicit Key(const char* name) : name_(name) {}
    constexpr Key(const Key&) = default;
    /// Deleted, since `key::a = key::b` would read as copying the value. Write `key::a = key::b()`.
    Key& operator=(const Key&) = delete;

    constexpr const char* name() const { return name_; }
    Value value() const;
    void set(Value value) const;

    bool isAbsent() const { return value().isAbsent(); }
    QString text() const { return value().text(); }
    double number() const { return value().number(); }
    /// An absent key equals nothing.
    bool operator==(const Value& other) const { return value() == other; }

private:
    const char* name_;
};

struct TextKey : Key {
    using Key::Key;
    QString operator()() const { return text(); }
    void operator=(const QString& text) const { set(text); }
    /// Whether it is absent, empty or "none".
    bool isUnset() const { return text().isEmpty() || text() == "none"; }
};

/// A number of the app's, or one from the server, which stays the text that was sent.
struct NumberKey : Key {
    using Key::Key;
    /// As a whole number; 0 when it holds none.
    int operator()() const { return toWhole(number()); }
    void operator=(double number) const { set(number); }
    void operator=(const QString& text) const { set(text); }
    void operator+=(double amount) const { set((std::isnan(number()) ? 0 : number()) + amount); }
    void operator-=(double amount) const { *this += -amount; }
};

/// The text "yes" or "no".
struct FlagKey : Key {
    using Key::Key;
    bool operator()() const { return text() == "yes"; }
    void operator=(bool yes) const { set(yes ? "yes" : "no"); }
    void operator=(const char* text) const { set(text); }
    void operator=(const QString& text) const { set(text); }
};

struct BoolKey : Key {
    using Key::Key;
    bool operator()() const { return value().as<bool>(); }
    void operator=(bool truth) const { set(truth); }
    void operator=(const char*) const = delete;
};

struct ListKey : Key {
    using Key::Key;
    Fields operator()() const { return value().as<Fields>(); }
    void operator=(Fields list) const { set(std::move(list)); }
    /// The empty text past the list's ends.
    QString operator[](qsizetype index) const { return (*this)()[index]; }
    int size() const { return (*this)().size(); }
    void clear() const { set(Fields{}); }
    void append(const QString& text) const;
    /// Lengthens the list with empty texts if it must. A negative index changes nothing.
    void setAt(qsizetype index, const QString& text) const;
};

struct ImageKey : Key {
    using Key::Key;
    QImage operator()() const { return value().as<QImage>(); }
    void operator=(const QImage& image) const { set(image); }
};

/// A screen, module or component, reached through its contract. It reads as empty once that node is removed.
template <class Contract>
struct ServiceKey : Key {
    using Key::Key;
    Contract* operator()() const { return dynamic_cast<Contract*>(node()); }
    void operator=(Contract* service) const { set(dynamic_cast<Node*>(service)); }
    explicit operator bool() const { return (*this)() != nullptr; }
    Contract* operator->() const {
        Contract* service = (*this)();
        if (!service)
            qFatal("nothing stands under the key %s", name());
        return service;
    }
    Node* node() const { return value().template as<Ref<Node>>().get(); }
    Clip* clip() const { return dynamic_cast<Clip*>(node()); }
};

/// One row of a reply's table: the field at `position` goes, as text, under `key`.
struct FieldRow {
    int position;
    Key key;
};

void storeFields(const Fields& fields, std::span<const FieldRow> table);

} // namespace velmora

/*
 * Conversion and equality for registry values: a comparison goes by number once either side is a
 * double, and otherwise needs the same kind on both sides.
 */
#include "registry/value.h"

namespace velmora {

QString Value::text() const {
    if (is<double>())
        return QString::number(as<double>(), 'g', 15);
    if (is<bool>())
        return as<bool>() ? "true" : "false";
    return is<Fields>() ? as<Fields>().texts().join(',') : as<QString>();
}

double Value::number() const {
    return is<double>() ? as<double>() : toNumber(as<QString>());
}

bool Value::operator==(const Value& other) const {
    if (is<double>() || other.is<double>())
        return number() == other.number();
    if (held_.index() != other.held_.index())
        return false;
    // Kinds not held come out empty on both sides, so they match.
    return text() == other.text() && as<QImage>() == other.as<QImage>() &&
           as<Ref<Node>>().get() == other.as<Ref<Node>>().get();
}

} // namespace velmora

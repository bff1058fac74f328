#pragma once

#include "platform/fields.h"

#include <QHash>

namespace velmora {

/// Reads a list file: for each element that has `v` children, their texts under that element's name.
/// An element that holds plain text, such as a total, gives a list of one.
/// A file that is malformed or declares entities gives no lists.
QHash<QString, Fields> readXmlLists(const QByteArray& bytes);

} // namespace velmora

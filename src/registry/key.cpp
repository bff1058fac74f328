/*
 * Reads and writes the shared map by each key's name, so keys of one name share one value.
 */
#include "registry/key.h"

#include "registry/global_var_container.h"

namespace velmora {

Value Key::value() const {
    const auto entry = GlobalVarContainer::vars.find(name_);
    // Reading an absent key adds no entry, as indexing the map would.
    return entry == GlobalVarContainer::vars.end() ? Value() : entry->second;
}

void Key::set(Value value) const {
    GlobalVarContainer::vars[name_] = std::move(value);
}

void ListKey::append(const QString& text) const {
    setAt(size(), text);
}

void ListKey::setAt(qsizetype index, const QString& text) const {
    if (index < 0)
        return;
    QStringList texts = (*this)().texts();
    // Index 4 on a list of 2 makes it 5 long; a lower index never shortens it.
    texts.resize(std::max(texts.size(), index + 1));
    texts[index] = text;
    *this = texts;
}

void storeFields(const Fields& fields, std::span<const FieldRow> table) {
    for (const FieldRow& row : table)
        row.key.set(fields[row.position]);
}

} // namespace velmora

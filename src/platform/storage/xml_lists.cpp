/*
 * Streams through the bytes with a stack of open element names, and files each text under the
 * innermost one.
 */
#include "platform/storage/xml_lists.h"

#include <QXmlStreamReader>

namespace velmora {

QHash<QString, Fields> readXmlLists(const QByteArray& bytes) {
    QHash<QString, QStringList> texts;
    QStringList open;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD())
            return {};
        // A `v` inside an element never joins the stack, since `readElementText` reads past its
        // end tag; so each end met here has its name to remove.
        if (xml.isEndElement())
            open.removeLast();
        else if (xml.isStartElement() && xml.name() == u"v" && !open.isEmpty())
            texts[open.last()].append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        else if (xml.isStartElement())
            open.append(xml.name().toString());
        else if (xml.isCharacters() && !xml.isWhitespace() && !open.isEmpty())
            texts[open.last()].append(xml.text().trimmed().toString());
    }

    // A fault shows only when the reader reaches it, so what was gathered before it is dropped.
    QHash<QString, Fields> lists;
    if (!xml.hasError())
        for (const auto& [name, list] : texts.asKeyValueRange())
            lists[name] = list;
    return lists;
}

} // namespace velmora

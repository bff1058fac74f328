/*
 * Builds the chapter and topic lists as named columns of strings and writes them out as XML, one
 * column after another in the order they were added.
 */
#include "content/list_file.h"

#include <QXmlStreamWriter>

namespace velmora::server {

QByteArray ListFile::xml() const {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("cdata");
    writer.writeTextElement("total", QString::number(total_));
    // Values are matched across columns by position alone: the third "v" of each column belongs to
    // the third item, so columns of one list must be filled from the same items in the same order.
    for (const auto& [name, values] : columns_) {
        writer.writeStartElement(name);
        for (const QString& value : values)
            writer.writeTextElement("v", value);
        writer.writeEndElement();
    }
    // Also closes the "cdata" element, which is still open here.
    writer.writeEndDocument();
    return bytes;
}

ListFile chapterListFile(const QString& classId) {
    const auto listed = chaptersOfClass(classId);
    // column returns a reference to this temporary, which is copied into the result before the
    // temporary ends. The values are already strings by then, so nothing points into the local
    // list.
    return ListFile(listed.size())
        .column("chapters", listed, &Chapter::title)
        .column("chapterfolder", listed, &Chapter::folder)
        .column("chapterid", listed, &Chapter::id);
}

ListFile topicListFile(const Chapter& chapter) {
    const auto listed = topicsOfChapter(chapter.id);
    const auto yes = [](const Topic&) { return "yes"; };
    return ListFile(listed.size())
        .column("topic", listed, &Topic::title)
        .column("topicfolder", listed, &Topic::folder)
        .column("topicfile", listed, &Topic::loader)
        .column("topicid", listed, &Topic::id)
        .column("topicpractice", listed, yes)
        .column("topicstreak", listed, yes);
}

} // namespace velmora::server

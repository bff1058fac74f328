// A build step: writes the chapter and topic lists of the app package from the catalogue.
#include "content/list_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace velmora::server;

namespace {

void write(const std::filesystem::path& folder, const QString& name, const ListFile& list) {
    const auto path = folder / name.toStdString();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file;
    // Set before the file is opened, so that a failed open throws as well and reaches the catch in
    // main.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path);
    // The flush makes a failed write throw here; the stream's destructor would close the file
    // without telling of it.
    file << list.xml().toStdString() << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2)
            throw std::runtime_error("Name the folder to write to.");
        for (const QString& classId : classIds())
            write(argv[1], "class" + classId + "chapterslist.xml", chapterListFile(classId));
        // Chapters of one class share its folder, each with a subfolder of its own: class 3 and
        // folder "x" give class3/x/topiclist.xml.
        for (const Chapter& chapter : chapters())
            write(argv[1], QString("class%1/%2/topiclist.xml").arg(chapter.classNumber).arg(chapter.folder),
                  topicListFile(chapter));
    } catch (const std::exception& error) {
        // The first failure ends the run with a failing exit code; lists written before it stay in
        // the folder.
        std::cerr << "velmora-package-lists: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

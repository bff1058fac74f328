# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Options are given with designated initialisers, which leave the other fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-gnu-unique)
add_compile_definitions(QT_NO_KEYWORDS)
include_directories(${CMAKE_SOURCE_DIR}/src)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header for all targets. They must all see the same Qt definitions to share it.
add_library(qt INTERFACE)
target_link_libraries(qt INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC qt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <functional> <map> <memory> <numbers> <optional> <ranges> <span> <variant> <vector>
    <QColor> <QDateTime> <QDebug> <QEasingCurve> <QFont> <QGraphicsObject> <QHash> <QImage> <QJsonArray> <QJsonObject>
    <QPainter> <QPainterPath> <QPixmap> <QPointer> <QString> <QStringList> <QUrl>)

# package/pictures/<name>.svg: the emoji set and our own drawings.

file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/pictures/*.svg)
velmora_content(DESTINATION package/pictures FILES ${drawings})

set(emoji ${CMAKE_BINARY_DIR}/emoji)
add_custom_command(OUTPUT ${emoji}/unpacked
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/package.json ${emoji}/package.json
    COMMAND npm install --prefix ${emoji} --no-package-lock --no-audit --no-fund --ignore-scripts --prefer-offline --silent
    COMMAND node ${CMAKE_SOURCE_DIR}/tools/assets/unpack_emoji.js
            ${emoji}/node_modules/@iconify-json/fluent-emoji-flat/icons.json ${PACKAGE_DIR}/pictures
    COMMAND ${CMAKE_COMMAND} -E touch ${emoji}/unpacked
    DEPENDS ${CMAKE_SOURCE_DIR}/package.json ${CMAKE_SOURCE_DIR}/tools/assets/unpack_emoji.js
    COMMENT "Fetching and unpacking the emoji pictures")
add_custom_target(pictures ALL DEPENDS ${emoji}/unpacked)

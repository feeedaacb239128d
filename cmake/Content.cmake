# Turns content/ and the QML templates into <build>/content:
#   builtin/  what ships with the app
#   served/   what the development server publishes

set(VELMORA_CONTENT ${CMAKE_BINARY_DIR}/content)
add_custom_target(content ALL)

# Runs `content/tools/<tool>.py <build>/content` whenever it or a file matching INPUTS changes.
function(velmora_content tool)
  cmake_parse_arguments(arg "" "" "INPUTS;AFTER" ${ARGN})
  list(TRANSFORM arg_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM arg_AFTER REPLACE "(.+)" "${VELMORA_CONTENT}/\\1.stamp")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
  set(script ${PROJECT_SOURCE_DIR}/content/tools/${tool}.py)
  set(stamp ${VELMORA_CONTENT}/${tool}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter -B ${script} ${VELMORA_CONTENT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${inputs} ${arg_AFTER}
    COMMENT "Content: ${tool}")
  target_sources(content PRIVATE ${stamp})
endfunction()

file(MAKE_DIRECTORY ${VELMORA_CONTENT})
velmora_content(pack_master INPUTS content/master/*.json src/master/enums/*.h)
velmora_content(draw_art INPUTS content/art/*.py content/master/*.json content/tools/pack_master.py)
velmora_content(merge_texts INPUTS content/text/*.json)
velmora_content(gather_system INPUTS content/system/*.json)
velmora_content(gather_templates INPUTS src/*.qml tests/*.qml)
velmora_content(synthesise_sounds INPUTS content/sound/*.py)
velmora_content(split_web_pages INPUTS content/web/*.html)
velmora_content(bundle_art INPUTS content/art/*.py AFTER draw_art)

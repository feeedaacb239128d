# Targets are made of whole folders, so that adding a source file edits no list.

# Sets `result` to the files named *.EXTENSION below FOLDERS, less those whose path starts with one of EXCLUDE.
function(velmora_files result extension)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCLUDE" ${ARGN})
  list(TRANSFORM arg_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.${extension}" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excluded}")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Sets `result` to the C++ sources below FOLDERS, less those whose path starts with one of EXCLUDE.
function(velmora_sources result)
  velmora_files(files cpp ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes build/<preset>/views/<name>: links to the source folders that library velmora_<name> may include from, and no
# others, so that an #include of a higher layer's header is not found. A folder inside one already linked is skipped,
# since the link shows it.
function(velmora_view name)
  set(view ${CMAKE_BINARY_DIR}/views/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  list(REMOVE_DUPLICATES ARGN)
  list(SORT ARGN)
  set(linked "")
  foreach(folder IN LISTS ARGN)
    set(inside FALSE)
    foreach(outer IN LISTS linked)
      string(FIND "${folder}/" "${outer}/" at)
      if(at EQUAL 0)
        set(inside TRUE)
      endif()
    endforeach()
    if(inside)
      continue()
    endif()
    list(APPEND linked ${folder})
    string(REGEX REPLACE "^src/" "" seen_as ${folder})
    cmake_path(GET seen_as PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${seen_as} SYMBOLIC)
  endforeach()
endfunction()

# Compiles each header of library `target` alone, with the library's own flags and view, as part of the library's
# build: a header is otherwise compiled only where it is included, and one that only higher layers include could
# include upward unseen. Each header gets a source of one line that includes it as the library's own sources do.
function(velmora_header_checks target)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCLUDE;LINKS;PRECOMPILE" ${ARGN})
  velmora_files(headers h FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE})
  if(NOT headers)
    return()
  endif()
  set(checks "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${header})
    string(REGEX REPLACE "^src/" "" included_as ${path})
    set(check ${CMAKE_BINARY_DIR}/headers/${path}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${included_as}\"\n")
    list(APPEND checks ${check})
  endforeach()
  add_library(${target}_headers OBJECT ${checks})
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  target_include_directories(${target}_headers PRIVATE ${includes})
  target_link_libraries(${target}_headers PRIVATE ${arg_LINKS})
  # The library's own precompiled header cannot be reused: it would make the library and its checks wait on each other.
  target_precompile_headers(${target}_headers PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.h ${arg_PRECOMPILE})
  add_dependencies(${target} ${target}_headers)
endfunction()

# Holds the folders inside FOLDER to the order that FOLDER/order.txt gives, as a part of the build of library `target`:
# an include against it stops the build before the library compiles, naming the file and the way to mend it.
function(velmora_folder_order target folder)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  cmake_path(SET check NORMALIZE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/folder_order)
  string(REPLACE "/" "_" name ${folder})
  set(stamp ${CMAKE_BINARY_DIR}/order/${name}.stamp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/order)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter -B ${check} --root ${PROJECT_SOURCE_DIR} --stamp ${stamp} ${folder}
    DEPENDS ${check} ${PROJECT_SOURCE_DIR}/${folder}/order.txt ${files}
    COMMENT "Checking the order of the folders of ${folder}")
  add_custom_target(${name}_order DEPENDS ${stamp})
  add_dependencies(${target} ${name}_order)
endfunction()

# Declares the shared library velmora_<name>; with OBJECTS, a set of objects for another library to take in.
# Its sources see the headers of its own FOLDERS and of the velmora libraries it links (those that these link PUBLIC,
# and so on down), and of the folders named after SEES; WHOLE lets them see all of src, as the test support does.
# COMPACT makes the optimised build of its code as small as the compiler can, for code that runs once for each tap
# rather than in every frame: what is loaded of a library's code stays resident. A folder of FOLDERS that holds an
# order.txt keeps its own folders to that order (velmora_folder_order).
function(velmora_library name)
  cmake_parse_arguments(arg "OBJECTS;WHOLE;COMPACT" "" "FOLDERS;EXCLUDE;SEES;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
  velmora_sources(sources FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE})
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  set(target velmora_${name})
  if(arg_OBJECTS)
    add_library(${target} OBJECT ${sources})
  else()
    add_library(${target} SHARED ${sources})
  endif()
  set(shown ${arg_FOLDERS})
  foreach(used IN LISTS arg_PUBLIC)
    if(TARGET ${used})
      get_target_property(folders ${used} VELMORA_SHOWN)
      if(folders)
        list(APPEND shown ${folders})
      endif()
    endif()
  endforeach()
  set(seen ${shown} ${arg_SEES})
  foreach(used IN LISTS arg_PRIVATE)
    if(TARGET ${used})
      get_target_property(folders ${used} VELMORA_SHOWN)
      if(folders)
        list(APPEND seen ${folders})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES shown)
  set_target_properties(${target} PROPERTIES VELMORA_SHOWN "${shown}")
  if(arg_WHOLE)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  else()
    velmora_view(${name} ${seen})
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/views/${name})
  endif()
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.h ${arg_PRECOMPILE})
  velmora_header_checks(${target} FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE} LINKS ${arg_PUBLIC} ${arg_PRIVATE}
    PRECOMPILE ${arg_PRECOMPILE})
  foreach(folder IN LISTS arg_FOLDERS)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/order.txt)
      velmora_folder_order(${target} ${folder})
    endif()
  endforeach()
  if(arg_COMPACT)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Oz>)
  endif()
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    # Functions of identical code whose address nobody takes, such as the copies of a template for types of one
    # layout, are kept once.
    target_link_options(${target} PRIVATE LINKER:--no-undefined LINKER:-Bsymbolic-functions LINKER:--icf=safe)
  endif()
endfunction()

# Declares a program that finds the content pack beside it. A program sees all of src.
function(velmora_executable name)
  cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  add_dependencies(${name} content)
endfunction()

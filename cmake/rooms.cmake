add_library(keel_options INTERFACE)
# The game's server computes the same skill numbers, so no multiply and add may be fused.
target_compile_options(keel_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)

# keel_room(name FOLDERS folder... [SELF_REGISTERING] [LINKS library...] [USES library...])
#
# Makes the library keel::<name> of the sources in those folders of src/. A room sees its own headers and those of the
# rooms that it LINKS, and no others, so an include that points the wrong way does not compile. What it USES stays
# private. The files of a SELF_REGISTERING room are linked even though nothing refers to them.
function(keel_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "SELF_REGISTERING" "" "FOLDERS;LINKS;USES")
  set(view "${PROJECT_BINARY_DIR}/include/${name}")
  set(sources "")
  foreach(folder IN LISTS room_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  if(room_SELF_REGISTERING)
    add_library(keel_${name} OBJECT ${sources})
    # The objects go before those of the program that links them, so that they register before any static object of
    # the program runs: one that asks for the layouts or tables before main finds them all.
    target_link_options(keel_${name} INTERFACE $<TARGET_OBJECTS:keel_${name}>)
    set_property(TARGET keel_${name} APPEND PROPERTY INTERFACE_LINK_DEPENDS $<TARGET_OBJECTS:keel_${name}>)
    add_library(keel_${name}_whole INTERFACE)
    target_link_libraries(keel_${name}_whole INTERFACE keel_${name})
    add_library(keel::${name} ALIAS keel_${name}_whole)
  else()
    add_library(keel_${name} STATIC ${sources})
    add_library(keel::${name} ALIAS keel_${name})
  endif()
  target_compile_features(keel_${name} PUBLIC cxx_std_20)
  target_include_directories(keel_${name} PUBLIC "${view}")
  target_link_libraries(keel_${name} PUBLIC ${room_LINKS} PRIVATE ${room_USES} $<BUILD_INTERFACE:keel_options>)
endfunction()

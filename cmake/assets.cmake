# Gathers the folder "assets" beside the executables: pictures, shaders, fonts and models.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(asset_files)

macro(copy_asset source destination)
  add_custom_command(OUTPUT ${ASSET_DIR}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/${destination}
    DEPENDS ${source} COMMENT "Copying ${destination}" VERBATIM)
  list(APPEND asset_files ${ASSET_DIR}/${destination})
endmacro()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS own_assets)
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

find_file(HEADING_FONT BebasNeue-Bold.otf REQUIRED
  PATH_SUFFIXES share/fonts/opentype/bebas-neue share/fonts/OTF share/fonts)
find_file(PROSE_FONT Yrsa-Medium.ttf REQUIRED
  PATH_SUFFIXES share/fonts/truetype/fonts-yrsa-rasa share/fonts/TTF share/fonts)
copy_asset(${HEADING_FONT} fonts/BebasNeue-Bold.otf)
copy_asset(${PROSE_FONT} fonts/Yrsa-Medium.ttf)

add_executable(bake_models tools/bake_models.cpp)
target_link_libraries(bake_models PRIVATE gates_sculptor Threads::Threads)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/models.stamp
  COMMAND bake_models ${ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/models.stamp
  DEPENDS bake_models COMMENT "Sculpting the fighters" VERBATIM)

add_custom_target(assets DEPENDS ${asset_files} ${CMAKE_BINARY_DIR}/models.stamp)

# The build's packing rule, driven through real builds of a tiny project that packs a copy of
# the small catalog with the built pack_catalog, once with each generator at hand:
#   - after a refused pack, and after a pack killed half-way, the build fails, and goes on
#     failing, until the catalog packs; no build keeps a block of an older catalog;
#   - touching any icon, one whose name needs escaping among them, repacks; a build with
#     nothing changed does not;
#   - an icon name that Make would read back wrongly (parentheses, a name ending in a space) is
#     refused, and once the catalog is mended every build works again and repacks only when
#     something changed.
#
# cmake -DPACK_CATALOG=<pack_catalog> -DRULE_FILE=<PackCatalogBlock.cmake>
#       -DSMALL_CATALOG=<folder> -DWORK_DIR=<scratch folder> -P test_catalog_block_build.cmake

foreach(variable PACK_CATALOG RULE_FILE SMALL_CATALOG WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# An icon name holding spaces, which the dependency list escapes, and every other punctuation
# character it allows.
set(odd_icon "icons/copper picksaw  old +@~,-_.png")
# Names Make reads back wrongly: "a(b)" is a member of an archive to it, and it joins a name
# ending in an escaped space to the next name.
set(unlistable_icons "icons/slate(x).png" "icons/old /slate.png" "icons/slate.png ")

# build(<expect: PASS or FAIL> <what>): builds the project; ${packed} tells whether the packer ran.
macro(build expect what)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary_dir}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(("${expect}" STREQUAL "PASS") AND NOT (result EQUAL 0))
    message(FATAL_ERROR "[${generator}] ${what}: the build failed:\n${output}")
  elseif(("${expect}" STREQUAL "FAIL") AND (result EQUAL 0))
    message(FATAL_ERROR "[${generator}] ${what}: the build passed:\n${output}")
  endif()
  string(FIND "${output}" "Packing the item data block" packing_at)
  if(packing_at EQUAL -1)
    set(packed FALSE)
  else()
    set(packed TRUE)
  endif()
endmacro()

macro(expect_block state what)
  if(EXISTS ${block})
    file(READ ${block} block_now HEX)
  else()
    set(block_now "missing")
  endif()
  if(NOT block_now STREQUAL "${state}")
    string(SUBSTRING "${block_now}" 0 40 shown)
    message(FATAL_ERROR "[${generator}] ${what}: the block is ${shown}..., not as expected")
  endif()
endmacro()

macro(expect_repack should what)
  if(NOT packed STREQUAL "${should}")
    message(FATAL_ERROR "[${generator}] ${what}: the packer ran: ${packed}, expected ${should}\n"
                        "${output}")
  endif()
endmacro()

function(check_generator generator)
  set(root ${WORK_DIR}/${generator})
  string(REPLACE " " "_" root "${root}")
  file(REMOVE_RECURSE ${root})
  set(catalog ${root}/catalog)
  set(binary_dir ${root}/build)
  set(block ${binary_dir}/item_data.block)
  set(marker ${root}/crash_next_pack)

  file(COPY ${SMALL_CATALOG}/ DESTINATION ${catalog})
  file(RENAME ${catalog}/icons/copper_picksaw.png "${catalog}/${odd_icon}")
  file(READ ${catalog}/items.jsonl good_items)
  string(REPLACE "icons/copper_picksaw.png" "${odd_icon}" good_items "${good_items}")
  file(WRITE ${catalog}/items.jsonl "${good_items}")

  # The launcher stands for a crash: with the marker present, the packer is killed (SIGXFSZ) at
  # its first write, after it has read the whole catalog.
  file(WRITE ${root}/launcher.sh
       "#!/bin/sh\nif [ -e '${marker}' ]; then ulimit -f 0; fi\nexec \"$@\"\n")
  file(CHMOD ${root}/launcher.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(WRITE ${root}/project/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(pack_rule NONE)
include(\"${RULE_FILE}\")
add_executable(pack_catalog IMPORTED)
set_target_properties(pack_catalog PROPERTIES IMPORTED_LOCATION \"${PACK_CATALOG}\")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM \"${root}/launcher.sh\")
wiki_pack_catalog_block(BLOCK \${CMAKE_BINARY_DIR}/item_data.block CATALOG \"${catalog}\"
                        PACKER pack_catalog OPTIONS --ids -2:2)
add_custom_target(block ALL DEPENDS \${CMAKE_BINARY_DIR}/item_data.block)
")
  execute_process(COMMAND ${CMAKE_COMMAND} -G ${generator} -S ${root}/project -B ${binary_dir}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "[${generator}] configuring failed:\n${output}")
  endif()

  build(PASS "first build")
  expect_repack(TRUE "first build")
  file(READ ${block} good_block HEX)
  build(PASS "build with nothing changed")
  expect_repack(FALSE "build with nothing changed")

  # A refused catalog: a number the parser cannot hold, which once aborted the packer and left
  # the old block in place.
  string(REPLACE [["rarity":"2"]] [["rarity":1e400]] bad_items "${good_items}")
  if(bad_items STREQUAL good_items)
    message(FATAL_ERROR "the edit of items.jsonl found nothing to change")
  endif()
  file(WRITE ${catalog}/items.jsonl "${bad_items}")
  build(FAIL "build of a refused catalog")
  if(NOT output MATCHES "field \"rarity\": not valid JSON")
    message(FATAL_ERROR "[${generator}] the refusal does not say why:\n${output}")
  endif()
  expect_block(missing "after a refusal")
  build(FAIL "second build of a refused catalog")
  expect_block(missing "after a second refusal")
  file(WRITE ${catalog}/items.jsonl "${good_items}")
  build(PASS "build of the mended catalog")
  expect_block(${good_block} "after mending the catalog")

  # Icon names the build cannot list: refused, and no trace of them stays after the mend.
  foreach(unlistable IN LISTS unlistable_icons)
    get_filename_component(unlistable_folder "${catalog}/${unlistable}" DIRECTORY)
    file(MAKE_DIRECTORY "${unlistable_folder}")
    file(COPY_FILE ${catalog}/icons/slate_brick.png "${catalog}/${unlistable}")
    string(REPLACE "icons/slate_brick.png" "${unlistable}" unlistable_items "${good_items}")
    file(WRITE ${catalog}/items.jsonl "${unlistable_items}")
    build(FAIL "build of a catalog naming \"${unlistable}\"")
    if(NOT output MATCHES "which the build's list of dependencies cannot name")
      message(FATAL_ERROR "[${generator}] the refusal of \"${unlistable}\" does not say why:\n"
                          "${output}")
    endif()
    expect_block(missing "after refusing \"${unlistable}\"")
    file(WRITE ${catalog}/items.jsonl "${good_items}")
    file(REMOVE "${catalog}/${unlistable}")
    build(PASS "build after mending \"${unlistable}\"")
    expect_block(${good_block} "after mending \"${unlistable}\"")
    build(PASS "second build after mending \"${unlistable}\"")
    build(PASS "third build after mending \"${unlistable}\"")
    expect_repack(FALSE "third build after mending \"${unlistable}\"")
  endforeach()
  file(REMOVE_RECURSE "${catalog}/icons/old ")

  # A pack killed half-way.
  file(TOUCH ${marker})
  file(TOUCH ${catalog}/icons/slate_brick.png)
  build(FAIL "build with the packer killed")
  expect_block(missing "after the packer was killed")
  build(FAIL "second build with the packer killed")
  expect_block(missing "after the packer was killed again")
  file(REMOVE ${marker})
  build(PASS "build after the crashes")
  expect_block(${good_block} "after the crashes")

  # Every icon, the odd name included, is a dependency.
  file(GLOB icons ${catalog}/icons/*.png)
  list(LENGTH icons icon_count)
  if(NOT icon_count EQUAL 5)
    message(FATAL_ERROR "expected 5 icons, found ${icon_count}")
  endif()
  foreach(icon IN LISTS icons)
    file(TOUCH "${icon}")
    build(PASS "build after touching ${icon}")
    expect_repack(TRUE "build after touching ${icon}")
  endforeach()
  # A dependency the build cannot find (a name it reads back wrong) would repack every time.
  build(PASS "build after the repacks")
  expect_repack(FALSE "build after the repacks")
  # A new picture under an old name ends in the block.
  file(COPY_FILE ${catalog}/icons/bramble_helm.png ${catalog}/icons/slate_brick.png)
  build(PASS "build after redrawing an icon")
  file(READ ${block} redrawn_block HEX)
  if(redrawn_block STREQUAL good_block)
    message(FATAL_ERROR "[${generator}] the redrawn icon did not reach the block")
  endif()
  file(REMOVE_RECURSE ${root})
endfunction()

# Both build tools read the dependency list their own way, so both are required (scripts/install-deps
# installs Ninja).
find_program(ninja NAMES ninja ninja-build)
if(NOT ninja)
  message(FATAL_ERROR "Ninja is not installed (scripts/install-deps installs it)")
endif()
foreach(generator IN ITEMS "Unix Makefiles" Ninja)
  check_generator("${generator}")
endforeach()

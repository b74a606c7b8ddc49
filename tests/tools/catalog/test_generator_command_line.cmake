# The generator's command line: help, refused options and --explain, run in a scratch folder so
# that a refused option that still wrote a catalog would show as a new folder.
#   cmake -DGENERATOR=<generate_catalog> -DWORK_DIR=<scratch> -P test_generator_command_line.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(expect_run expected_code pattern)
  execute_process(COMMAND ${GENERATOR} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "generate_catalog ${ARGN}: exit ${code}, wanted ${expected_code}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "generate_catalog ${ARGN}: output lacks '${pattern}':\n${out}${err}")
  endif()
endfunction()

expect_run(0 "--explain <item>" --help)
expect_run(2 "unknown option --bogus" --bogus out)
expect_run(2 "--explain needs an item" --explain)
expect_run(2 "one output folder only" a b)
expect_run(2 "usage: generate_catalog")

file(GLOB written ${WORK_DIR}/*)
if(written)
  message(FATAL_ERROR "a refused command line wrote ${written}")
endif()

expect_run(1 "no item has the key, id or English name No Such Thing" --explain "No Such Thing")
expect_run(0 "id 97 Zinc Broadsword.*made by: families/weapons.jsonl:[0-9]+, tier 1.*steering:.*recipe: kept.*p12 englishName = Zinc Broadsword"
           --explain "Zinc Broadsword")
expect_run(0 "id [0-9]+ Fox Bell.*made by: families/usables.jsonl:[0-9]+, tier 2.*p13 name = 狐狸铃铛"
           --explain "Fox Bell")

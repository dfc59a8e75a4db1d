# Every shipped solution still finishes its level: replays each
# levels/solutions/LevelN.txt on a fresh save and wants the run's outcome to
# be "finished" (on levels 3, 9, ... the rating prompt is then waiting: a
# solution plays the level, not the prompt).
# ONLY=LevelN replays that one solution (the test list makes one test each).
if(ONLY)
  set(solutions ${SOLUTIONS}/${ONLY}.txt)
else()
  file(GLOB solutions ${SOLUTIONS}/Level*.txt)
endif()
if(NOT solutions)
  message(FATAL_ERROR "no solutions in ${SOLUTIONS}")
endif()
set(failed "")
foreach(file ${solutions})
  get_filename_component(name ${file} NAME_WE)
  string(REGEX REPLACE "^Level" "" level ${name})
  set(data ${WORK}/${name})
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  execute_process(COMMAND ${SIM} run --level ${level} --input ${file} --until finished --summary --data-dir ${data}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "\"outcome\":\"finished\"")
    string(APPEND failed "\n${name}: exit ${rc}, ${out}${err}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "solutions that do not finish:${failed}")
endif()

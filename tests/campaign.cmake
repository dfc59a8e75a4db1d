# `hopscape-sim campaign` on a fresh save: every shipped solution finishes
# in turn, each next button leads to the following level (or home where the
# game ships none), and the save's CurrentLevel ends one past the last level
# the next buttons reached from level 1; every level earns a star.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SIM} campaign --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "campaign: exit ${rc}\n${out}${err}")
endif()
string(REGEX MATCH "\"current_level\":([0-9]+),\"unbroken_to\":([0-9]+)" last "${out}")
if(NOT last)
  message(FATAL_ERROR "campaign: no closing line\n${out}")
endif()
math(EXPR want "${CMAKE_MATCH_2} + 1")
if(NOT CMAKE_MATCH_1 EQUAL want OR CMAKE_MATCH_2 LESS 1)
  message(FATAL_ERROR "campaign: CurrentLevel ${CMAKE_MATCH_1}, want ${want}\n${out}")
endif()
if(NOT out MATCHES [=["without_stars":\[\]]=])
  string(REGEX MATCH [=["without_stars":\[[0-9,]*\]]=] starless "${out}")
  message(FATAL_ERROR "campaign: levels without a star: ${starless}\n${out}")
endif()

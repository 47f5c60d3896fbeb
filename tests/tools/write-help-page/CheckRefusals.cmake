# Runs write-help-page on small templates: a good one is filled, and each broken one is refused with exit 1 and a
# message that names the placeholder at fault, leaving no page behind.
# -DTOOL=write-help-page -DWORK_DIR=a scratch folder
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# A good template: a whole number, a fraction that is whole, an amount of money in Japanese, of the game's own
# rules and of the gentle set, and a month as Japanese writes it.
file(WRITE ${WORK_DIR}/good.html
     "<p>{{StartingFloors}} / {{EarthquakeFundsDivisor}} / {{money:FundsForLevelTwo}} / {{gentle:LevelUpLeastFloors}} / {{gentle-money:FundsAfterBankFailure}} / {{month:StartMonth}}</p>\n")
execute_process(COMMAND ${TOOL} ja ${WORK_DIR}/good.html ${WORK_DIR}/good.out.html
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a good template was refused (${status}): ${errors}")
endif()
file(READ ${WORK_DIR}/good.out.html page)
if(NOT page MATCHES "^<p>[0-9]+ / [0-9]+ / [0-9]+億円 / [0-9]+ / [0-9]+(億|万)円 / [0-9]+月</p>\n$")
  message(FATAL_ERROR "the good template was filled as: ${page}")
endif()

# name | template | what the message must hold
set(cases
  "unknown name|<p>{{FundsForLevelFour}}</p>|line 2: unknown name in {{FundsForLevelFour}}"
  "unknown name with money|<p>{{money:NoSuchRow}}</p>|unknown name in {{money:NoSuchRow}}"
  "money of a plain number|<p>{{money:OpeningMonths}}</p>|OpeningMonths is not an amount of money"
  "unknown name of the gentle set|<p>{{gentle:NoSuchRow}}</p>|unknown name in {{gentle:NoSuchRow}}"
  "gentle money of a plain number|<p>{{gentle-money:OpeningMonths}}</p>|OpeningMonths is not an amount of money"
  "a month of an amount|<p>{{month:FundsForLevelTwo}}</p>|FundsForLevelTwo is not a month"
  "a month of a number outside the calendar|<p>{{month:LoanMostMonthsOfResult}}</p>|LoanMostMonthsOfResult is not a month"
  "unclosed at the end|<p>{{StartingFunds|line 2: unclosed placeholder {{StartingFunds"
  "unclosed before the next one|<p>{{StartingFunds {{StartYear}}</p>|unclosed placeholder {{StartingFunds"
  "unclosed at the line's end|<p>{{StartingFunds\n}}</p>|unclosed placeholder {{StartingFunds")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 body)
  list(GET parts 2 expected)
  string(REPLACE "\\n" "\n" body "${body}")
  file(WRITE ${WORK_DIR}/broken.html "<h1>{{StartYear}}</h1>\n${body}\n")
  file(REMOVE ${WORK_DIR}/broken.out.html)
  execute_process(COMMAND ${TOOL} en ${WORK_DIR}/broken.html ${WORK_DIR}/broken.out.html
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${name}: exit ${status}, not 1 (${errors})")
  endif()
  string(FIND "${errors}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: the message does not say \"${expected}\": ${errors}")
  endif()
  if(EXISTS ${WORK_DIR}/broken.out.html)
    message(FATAL_ERROR "${name}: a page was written")
  endif()
endforeach()

# The report of a reading, as copied from the report box; sourced, not run. Needs fail() from
# windows.sh.
check_report() { # check_report TEXT [ANSWER...]: the answers, lines of the report, default to
  # those of a reading made with the options selected at start
  local report=$1 line
  shift
  [ $# -gt 0 ] || set -- "I have a Square Hand" "Air Hand" "I have a short pointer finger" \
    "My Mount of Moon is not that pronounced"
  for line in "Chirovel Analysis" "Name Ann" "Hand Shapes" "Finger of  Jupiter" "Location: " \
    "The Mercury Line is strong and without breaks" \
    "You will have success in life with good health." "$@"; do
    grep -qxF -- "$line" <<<"$report" || fail "the report has no line \"$line\""
  done
  [ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] || fail "the report has not 13 sections"
}

# The report of a reading made with the options selected at start, as copied from the report
# box; sourced, not run. Needs fail() from windows.sh.
check_report() { # check_report TEXT
  local report=$1 line
  for line in "Chirovel Analysis" "Name Ann" "Hand Shapes" "I have a Square Hand" "Air Hand" \
    "Finger of  Jupiter" "I have a short pointer finger" \
    "My Mount of Moon is not that pronounced" "Location: " \
    "The Mercury Line is strong and without breaks" \
    "You will have success in life with good health."; do
    grep -qxF -- "$line" <<<"$report" || fail "the report has no line \"$line\""
  done
  [ "$(grep -cxF 'You Chose: ' <<<"$report")" = 13 ] || fail "the report has not 13 sections"
}

#!/bin/sh
# Records the test entries' costs that ctest measured in BUILD (its own
# Testing/Temporary/CTestCostData.txt, the average seconds of each entry over
# the runs it saw) into tests/entry_costs.txt, the costliest first. Entries under
# MIN seconds (default 5) are left out: they cost a second each.
#
#   tools/record_entry_costs.sh BUILD [MIN]
set -eu
cd "$(dirname "$0")/.."
build=${1:?usage: $0 BUILD [MIN]}
min=${2:-5}
data=$build/Testing/Temporary/CTestCostData.txt
[ -f "$data" ] || { echo "$data: no costs yet (run ctest in $build first)" >&2; exit 2; }
out=tests/entry_costs.txt
{
    echo "# Seconds each test entry took, as ctest measured them (tools/record_entry_costs.sh):"
    echo "# ctest starts the costliest first. An entry not named here costs a second."
    awk -v min="$min" '$0 == "---" { exit } NF == 3 && $3 >= min { printf "%d %s\n", $3 + 0.5, $1 }' \
        "$data" | sort -k1,1nr -k2
} >"$out.new"
mv "$out.new" "$out"
echo "$out: $(grep -c '^[0-9]' "$out") entries"

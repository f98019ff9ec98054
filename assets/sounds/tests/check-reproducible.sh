#!/bin/sh
# Generates every sound twice from the sources and checks that both runs give the same bytes.
# usage: check-reproducible.sh SOUNDGEN
set -eu
soundgen=$1
sources=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in 1 2; do
  mkdir -p "$work/$run/trk" "$work/$run/dab"
  for list in trekkan-words trekkan-calls; do
    "$sources/speak-words.sh" "$sources/$list.txt" "$work/$run/trk"
  done
  for list in dabbit-words dabbit-calls; do
    "$sources/speak-words.sh" "$sources/$list.txt" "$work/$run/dab"
  done
  "$soundgen" "$work/$run/trk" "$work/$run/dab"
  (cd "$work/$run" && find . -type f | sort | xargs sha256sum) >"$work/$run.sums"
done

count=$(wc -l <"$work/1.sums")
if [ "$count" -lt 220 ]; then
  echo "only $count files were generated" >&2
  exit 1
fi
if ! diff "$work/1.sums" "$work/2.sums"; then
  echo "two generations differ" >&2
  exit 1
fi
echo "$count files, identical in both generations"

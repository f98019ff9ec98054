#!/bin/sh
# Measures how clearly the word sounds speak: a recogniser (pocketsphinx) hears
# each word padded with quiet noise and picks one of the 202 words of both games.
# Prints every word heard as another and the accuracy. It is a measurement, not
# a test: it passes whatever the figure.
#
# usage: measure-words.sh PROGRAM_DIR   the words of a built program directory
#        measure-words.sh --plain       the engine's own reading (the baseline)
#
# "wear"/"where" and "shone"/"shown" sound alike in every voice and share their
# pronunciations in the dictionary, so a miss between them is a coin toss.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "${1:-}" in
--plain)
  "$here/speak-words.sh" --plain "$here/trekkan-words.txt" "$work/program/trk/sounds"
  "$here/speak-words.sh" --plain "$here/dabbit-words.txt" "$work/program/sounds"
  program="$work/program"
  ;;
"")
  echo "usage: $0 PROGRAM_DIR | --plain" >&2
  exit 2
  ;;
*) program=$1 ;;
esac

names() { grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$1" | awk '{print $1}'; }
names "$here/trekkan-words.txt" | sed "s|\$| $program/trk/sounds|" >"$work/words"
names "$here/dabbit-words.txt" | sed "s|\$| $program/sounds|" >>"$work/words"

# The grammar: exactly one of the words.
{
  echo "#JSGF V1.0;"
  echo "grammar words;"
  printf "public <word> = "
  awk '{print $1}' "$work/words" | paste -sd'|' | sed 's/|/ | /g'
  echo ";"
} >"$work/words.jsgf"

# The dictionary: every pronunciation the CMU dictionary gives for the words.
awk '{print $1}' "$work/words" | while read -r word; do
  if [ "$word" = shrew ]; then
    echo "shrew SH R UW"
  elif ! grep -E "^$word(\([0-9]+\))? " "$model/cmudict-en-us.dict"; then
    echo "no pronunciation for '$word' in the dictionary" >&2
    exit 1
  fi
done >"$work/words.dict"

# 0.3 s of quiet noise (about -55 dBFS) on both sides, at 16 kHz.
mkdir -p "$work/utt"
sox -R -n -r 16000 -b 16 -c 1 "$work/pad.wav" synth 0.3 whitenoise gain -50
while read -r word dir; do
  sox -D "$dir/$word.wav" -r 16000 -b 16 -c 1 "$work/word.wav" gain -1
  sox -D "$work/pad.wav" "$work/word.wav" "$work/pad.wav" -t raw -e signed -b 16 "$work/utt/$word.raw"
  echo "$word"
done <"$work/words" >"$work/ctl"

pocketsphinx_batch -hmm "$model/en-us" -jsgf "$work/words.jsgf" -dict "$work/words.dict" \
  -ctl "$work/ctl" -cepdir "$work/utt" -cepext .raw -adcin yes -hyp "$work/hyp" \
  >"$work/log" 2>&1 || {
  tail -20 "$work/log" >&2
  exit 1
}

# hyp lines: "heard words (uttid score)". Words that share a pronunciation in
# the dictionary (peel, peal) are told apart by no recogniser; the second figure
# counts them as heard right.
awk '
  FILENAME == ARGV[1] { w = $1; sub(/\(.*/, "", w); $1 = ""; if (say[$0] != "") alike[w, say[$0]] = alike[say[$0], w] = 1; say[$0] = w; next }
  { said = $(NF - 1); sub(/^\(/, "", said); heard = (NF > 2) ? $1 : "(nothing)"
    total++
    if (heard == said) right++
    else { printf "%-8s heard as %s\n", said, heard; if ((said, heard) in alike) homophones++ }
  }
  END {
    printf "accuracy: %d of %d words (%.1f%%)\n", right, total, 100 * right / total
    printf "counting words that sound alike as right: %d of %d (%.1f%%)\n", right + homophones, total, 100 * (right + homophones) / total
  }
' "$work/words.dict" "$work/hyp"

#!/bin/sh
# Speaks every entry of a word list into OUTDIR/NAME.wav (16-bit mono 22050 Hz,
# trimmed, peak -1 dBFS). The output is byte-identical from run to run.
#
# usage: speak-words.sh [--plain] LIST OUTDIR
#
# A list line is:   name                 the name is spoken as it is written
#                   name /phones/        flite phones, where the engine reads the word wrongly
#                   name "text"          a text to say instead of the name
# Blank lines and lines starting with # are skipped.
# --plain ignores the phones and the slower delivery: the engine's own reading,
# kept as the baseline for the recognition measurement.
set -eu

voice=rms
# A slightly slower delivery than the voice's own pace measures clearer.
stretch=1.1

if [ "${1:-}" = "--plain" ]; then
  plain=1
  shift
else
  plain=0
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--plain] LIST OUTDIR" >&2
  exit 2
fi
list=$1
outdir=$2
mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

speak() { # name mode(text|phones) input
  raw="$work/raw.wav"
  if [ "$plain" = 1 ]; then
    flite -voice "$voice" -t "$1" -o "$raw"
  elif [ "$2" = phones ]; then
    flite -voice "$voice" --setf duration_stretch="$stretch" -p "pau $3 pau" -o "$raw"
  else
    flite -voice "$voice" --setf duration_stretch="$stretch" -t "$3" -o "$raw"
  fi
  sox -D "$raw" -b 16 "$outdir/$1.wav" channels 1 gain -3 rate 22050 norm -1 \
    silence 1 0.005 -55d reverse silence 1 0.005 -55d reverse
}

grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$list" | while read -r name rest; do
  case "$rest" in
  /*/) phones=${rest#/}; speak "$name" phones "${phones%/}" ;;
  \"*\") text=${rest#\"}; speak "$name" text "${text%\"}" ;;
  "") speak "$name" text "$name" ;;
  *)
    echo "$list: cannot read the line for '$name'" >&2
    exit 1
    ;;
  esac
done

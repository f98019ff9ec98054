#!/usr/bin/env bash
# check-package.sh BUILD_DIR OUT_DIR: makes the .deb packages of a built tree with cpack and
# reviews them as a distribution would: lintian with no error and no warning that is not
# overridden, the package under 6 MB, stripped binaries whose debug files are in the debug
# package, the modes of the program, the control and the player folders, no maintainer
# scripts, and the package's version in the changelog and the manual page. Prints every
# finding, then fails if there was one.
set -euo pipefail
build=$1
out=$2
max_bytes=6000000

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(echo "$out"/lexova_*.deb)
dbgsym=$(echo "$out"/lexova-dbgsym_*.deb)

findings=0
finding() {
    echo "FAIL: $*"
    findings=$((findings + 1))
}

echo "== lintian (info, pedantic and overridden tags are shown; errors and warnings fail)"
# Exit status 1 only says that there are errors, which the tags below show.
status=0
report=$(lintian --display-info --pedantic --show-overrides "$deb" "$dbgsym" 2>&1) || status=$?
echo "$report"
((status <= 1)) || finding "lintian could not check the packages (exit status $status)"
grep -qE '^[EW]: ' <<<"$report" &&
    finding "lintian reports errors or warnings that are not overridden"

size=$(stat -c %s "$deb")
echo "== $(basename "$deb"): $size bytes"
((size < max_bytes)) || finding "the package has $size bytes, more than $max_bytes"

echo "== maintainer scripts"
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
scripts=$(grep -E 'preinst|postinst|prerm|postrm|triggers' <<<"$control_files" || true)
[[ -z $scripts ]] || finding "maintainer scripts in the package: $scripts"

echo "== modes"
listing=$(dpkg-deb -c "$deb")
mode_of() { awk -v path="./$1" '$6 == path || $6 == path "/" { print $1 }' <<<"$listing"; }
kinemo=$(awk '$6 ~ /libkinemo\.so\.[0-9]+\.[0-9]+/ { print substr($6, 3) }' <<<"$listing")
while read -r mode path; do
    actual=$(mode_of "$path")
    [[ $actual == "$mode" ]] || finding "$path has mode '${actual:-missing}', expected $mode"
done <<EOF
-rwxr-xr-x usr/lib/lexova/lexova
-rw-r--r-- $kinemo
-rw-r--r-- usr/share/doc/lexova/copyright
-rw-r--r-- usr/share/doc/lexova/changelog.gz
-rw-r--r-- usr/share/man/man1/lexova.1.gz
drwxrwxrwx usr/lib/lexova/pupils
drwxrwxrwx usr/lib/lexova/trk/pupils
EOF

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
dpkg-deb -x "$dbgsym" "$tree"

echo "== versions of the changelog and the manual page"
version=$(dpkg-deb -f "$deb" Version)
logged=$(dpkg-parsechangelog -l "$tree/usr/share/doc/lexova/changelog.gz" -S Version)
[[ $logged == "$version" ]] || finding "the changelog's last entry is $logged, the package $version"
zgrep -q "^\.TH LEXOVA 1 .*\"Lexova $version\"" "$tree/usr/share/man/man1/lexova.1.gz" ||
    finding "the manual page does not name version $version"

echo "== stripped binaries and their debug files"
for binary in usr/lib/lexova/lexova "$kinemo"; do
    sections=$(readelf -S --wide "$tree/$binary")
    grep -qE '\.symtab|\.debug_' <<<"$sections" && finding "$binary is not stripped"
    grep -q '\.gnu_debuglink' <<<"$sections" || finding "$binary has no debug link"
    build_id=$(readelf -n "$tree/$binary" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
    debug_file=$tree/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
    if [[ -z $build_id || ! -f $debug_file ]]; then
        finding "$binary: no debug file for build ID '$build_id' in the debug package"
    # Read whole before searching: with pipefail, grep -q leaving a pipe early can fail readelf.
    elif ! grep -q '\.debug_info' <<<"$(readelf -S --wide "$debug_file" 2>/dev/null)"; then
        finding "$binary: its debug file holds no debug information"
    fi
done

echo "== $findings finding(s)"
((findings == 0))

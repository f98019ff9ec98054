#!/usr/bin/env bash
# check-package.sh BUILD_DIR OUT_DIR: makes the .deb packages of a built tree with cpack and
# reviews them as a distribution would: lintian with no error and no warning that is not
# overridden, the package under 6 MB, stripped binaries whose debug files are in the debug
# package, the modes of the program, the control and the player folders, no maintainer
# scripts, and the package's version in the changelog and the manual page. When the tree was
# configured with the browser build's site (LEXOVA_WEB_SITE_DIR), lexova-web too: every file of
# the site with its mode, the Apache configuration as a conffile and as Apache reads it with the
# modules its Depends line names, its two maintainer scripts, its size and its changelog.
# Prints every finding, then fails if there was one.
set -euo pipefail
build=$1
out=$2
max_bytes=6000000
# The site is 9 MB, of which the pictures and sounds (about half) hardly compress.
max_web_bytes=7000000
root=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(echo "$out"/lexova_*.deb)
dbgsym=$(echo "$out"/lexova-dbgsym_*.deb)
web_site=$(sed -n 's/^LEXOVA_WEB_SITE_DIR:PATH=//p' "$build/CMakeCache.txt")
web=
grep -q '^set(CPACK_COMPONENTS_ALL "[^"]*Web' "$build/CPackConfig.cmake" &&
    web=$(echo "$out"/lexova-web_*.deb)

findings=0
finding() {
    echo "FAIL: $*"
    findings=$((findings + 1))
}

# lexova-web: the site, its Apache configuration and the scripts that make its class folder.
review_web() {
    local conf=etc/apache2/conf-available/lexova-web.conf
    local site_dir=usr/share/lexova/web
    if [[ ! -f $web ]]; then
        finding "no lexova-web package, though the tree was configured with the site $web_site"
        return
    fi
    local web_size
    web_size=$(stat -c %s "$web")
    echo "== $(basename "$web"): $web_size bytes"
    ((web_size < max_web_bytes)) || finding "lexova-web has $web_size bytes, more than $max_web_bytes"
    [[ $(dpkg-deb -f "$web" Architecture) == all ]] || finding "lexova-web is not Architecture: all"

    echo "== lexova-web: maintainer scripts and conffiles"
    local control_dir=$out/web-control
    dpkg-deb -e "$web" "$control_dir"
    local control_files
    control_files=$(cd "$control_dir" && ls | grep -vxE 'control|md5sums' | tr '\n' ' ')
    [[ $control_files == "conffiles postinst postrm " ]] ||
        finding "lexova-web's control files are '$control_files', expected conffiles postinst postrm"
    grep -qx "/$conf" "$control_dir/conffiles" 2>/dev/null || finding "/$conf is not a conffile"
    local script
    for script in postinst postrm; do
        sh -n "$control_dir/$script" || finding "lexova-web's $script is no valid shell script"
    done

    echo "== lexova-web: the site's files and their modes"
    local web_listing
    web_listing=$(dpkg-deb -c "$web")
    # Every file 0644 and every folder 0755, owned by root.
    local odd
    odd=$(awk '$2 != "root/root" || ($1 !~ /^-rw-r--r--$/ && $1 !~ /^drwxr-xr-x$/) { print $1, $2, $6 }' \
        <<<"$web_listing")
    [[ -z $odd ]] || finding "lexova-web files with other modes or owners: $odd"
    local packed expected
    packed=$(awk -v dir="./$site_dir/" '$1 ~ /^-/ && index($6, dir) == 1 { print substr($6, length(dir) + 1) }' \
        <<<"$web_listing" | sort)
    expected=$(cd "$web_site" && find . -type f -printf '%P\n' | sort)
    [[ $packed == "$expected" ]] ||
        finding "the site in lexova-web is not the files of $web_site: $(diff <(echo "$expected") <(echo "$packed") | grep '^[<>]' | head -5 | tr '\n' ' ')"

    local web_tree=$out/web-tree
    dpkg-deb -x "$web" "$web_tree"
    cmp -s "$web_tree/$conf" "$root/packaging/web/lexova-web.conf" ||
        finding "/$conf is not packaging/web/lexova-web.conf"
    local web_version logged_web
    web_version=$(dpkg-deb -f "$web" Version)
    logged_web=$(dpkg-parsechangelog -l "$web_tree/usr/share/doc/lexova-web/changelog.gz" -S Version)
    [[ $logged_web == "$web_version" ]] ||
        finding "lexova-web's changelog's last entry is $logged_web, the package $web_version"

    echo "== lexova-web: Apache reads its configuration with the modules it names"
    local modules test_conf=$out/web-apache.conf
    modules=$(sed -n '1s/^# Depends: //p' "$web_tree/$conf")
    [[ -n $modules ]] || finding "/$conf does not begin with the '# Depends:' line of its modules"
    {
        echo "ServerRoot $out"
        echo "ErrorLog $out/web-apache.log"
        echo "Include /etc/apache2/mods-available/mpm_event.load"
        local module
        for module in $modules; do
            echo "Include /etc/apache2/mods-available/$module.load"
        done
        echo "Include $web_tree/$conf"
    } >"$test_conf"
    local syntax
    syntax=$(/usr/sbin/apache2 -t -f "$test_conf" 2>&1) ||
        finding "Apache refuses /$conf with the modules $modules: $syntax"
}

echo "== lintian (info, pedantic and overridden tags are shown; errors and warnings fail)"
# Exit status 1 only says that there are errors, which the tags below show.
status=0
report=$(lintian --display-info --pedantic --show-overrides "$deb" "$dbgsym" ${web:+"$web"} 2>&1) ||
    status=$?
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

if [[ -n $web ]]; then
    review_web
fi

echo "== $findings finding(s)"
((findings == 0))

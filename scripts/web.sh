#!/usr/bin/env bash
# web.sh [--test | --measure | --serve [PORT]]: builds the browser build into build-web/site/ with Debian's
# emscripten, from the same sources as the desktop program.
#   --test    then lints the page's script and the checks (ESLint, Prettier's --check), runs the
#             browser checks in Debian's headless Chromium (driven by npm's puppeteer-core; no
#             browser is downloaded) and keeps screenshots in build-web/review/ and plays Lexova
#             there as a class would (web/tests/browser-play.mjs), after checking the WebDAV servers
#             a class folder is tried on (Apache with the package's configuration, rclone), and
#             then keeps one class on several devices in a class folder on them
#             (web/tests/class-folder.mjs), desktop computers among them
#             (web/tests/desktop-class-folder.mjs)
#   --measure then prints the site's size, its time to the menu and a game's tick period
#   --serve   then serves the site on http://127.0.0.1:PORT/ (8080 unless given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Debian 12's nodejs package comes without npm; a machine that has node from elsewhere has both.
command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm
# emscripten's JavaScript optimizer finds acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# The site shows the pictures, sounds and help texts the desktop build makes: make them (only
# them) in build/ first.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target trekkan_pictures dabbit_pictures lexova_sounds \
  lexova_help_texts
out=$root/build-web
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEXOVA_PICTURES_DIR="$root/build/program" >/dev/null
cmake --build "$out"

case ${1:-} in
  --test)
    npm ci --prefix "$root/web" --no-audit --no-fund --loglevel=error
    # The page's script and the checks are linted (ESLint) and formatted (Prettier) first.
    npm run --prefix "$root/web" --silent lint
    npm run --prefix "$root/web" --silent format:check
    # The class folder's WebDAV servers the checks use: Apache with the lexova-web package's own
    # configuration, and rclone.
    node "$root/web/tests/dav-servers-check.mjs" "$out/site"
    mkdir -p "$out/review"
    node "$root/web/tests/seeded-games.mjs" "$out/checks" "$root/game/trace/fixtures" "$out/review"
    # The site's Opus sounds against the desktop's WAV files: their lengths and the speech check.
    node "$root/web/tests/opus-sounds.mjs" "$out/site" "$root/build/program"
    node "$root/web/tests/browser-play.mjs" "$out/site" "$root/game/trace/fixtures" "$out/review"
    # A school's browsers: a tap before the games load, blocked storage, hostile class files, and
    # a new version served without cache headers.
    node "$root/web/tests/browser-school.mjs" "$out/site"
    # With the desktop program built (the test command builds it first), the class folder's CSV
    # is checked against its export too.
    desktop=()
    [[ -x $root/build/program/lexova ]] && desktop=("$root/build/program/lexova")
    node "$root/web/tests/class-folder.mjs" "$out/site" "$root/game/trace/fixtures" "$out/review" \
      "${desktop[@]}"
    # Desktop computers in the same class folder as browsers: the program and its test driver.
    cmake --build "$root/build" --target lexova lexova-class-desktop
    node "$root/web/tests/desktop-class-folder.mjs" "$out/site" "$root/game/trace/fixtures" \
      "$root/build/tests/lexova-class-desktop" "$root/build/program/lexova"
    ;;
  --measure)
    npm ci --prefix "$root/web" --no-audit --no-fund --loglevel=error
    node "$root/web/tests/measure.mjs" "$out/site"
    ;;
  --serve)
    port=${2:-8080}
    echo "Serving $out/site on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out/site" "$port"
    ;;
  "") ;;
  *)
    echo "usage: web.sh [--test | --measure | --serve [PORT]]" >&2
    exit 2
    ;;
esac

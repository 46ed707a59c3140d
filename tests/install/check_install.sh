#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses that copy as a host project would:
#   - only the library, the binding's archive, the public headers, the example hosts, the
#     README, the two pkg-config files and the CMake package are installed, and every public
#     header is among them;
#   - each installed header compiles on its own against the installed include folder alone
#     (the C headers, *.h, as C99 and C++17; the binding's C++ headers, *.hpp, as C++17), and
#     every header it includes in quotes was installed;
#   - the installed library is the file the tests load;
#   - a C99 host is built twice outside the source tree, with pkg-config and with
#     find_package(Zentrova), runs against the installed library, prints its version and
#     opens the sample package; the package's version file accepts and refuses as it should;
#   - a C++17 client of the binding is built twice, with pkg-config (zentrova-binding) and
#     with find_package(Zentrova) (Zentrova::binding), links the installed library, prints
#     its version and opens and closes an empty package;
#   - the installed example hosts find the installed library through their run path.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR CMAKE CC CXX SAMPLE_KVD [SANITIZERS]
set -uo pipefail
build=$1 source=$2 cmake=$3 cc=$4 cxx=$5 sample=$6 sanitize=${7:-}

# A sanitized library needs its host built with the same runtime.
san=()
[ -n "$sanitize" ] && san=(-fsanitize="$sanitize" -fno-sanitize-recover=all -fno-omit-frame-pointer)

mkdir -p "$build/test-tmp"
work=$(mktemp -d "$build/test-tmp/install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { # run LOG COMMAND...: the command's output goes to LOG, and is shown when it fails
    local log=$1; shift
    if ! "$@" >"$log" 2>&1; then cat "$log"; return 1; fi
}

run "$work/install.log" "$cmake" --install "$build" --prefix "$prefix" || { fail "cmake --install"; exit 1; }

# ---- What was installed --------------------------------------------------------------------
version=$(sed -n 's/^#define ZENTROVA_VERSION_TEXT "\(.*\)"$/\1/p' "$source/include/zentrova.h")
[ -n "$version" ] || fail "no ZENTROVA_VERSION_TEXT in include/zentrova.h"
lib=$(find "$prefix" -name libzentrova.so -type f)
pc=$(find "$prefix" -name zentrova.pc -type f)
binding_pc=$(find "$prefix" -name zentrova-binding.pc -type f)
[ "$(echo "$binding_pc" | grep -c .)" = 1 ] || fail "zentrova-binding.pc installed $(echo "$binding_pc" | grep -c .) times"
[ "$(echo "$lib" | grep -c .)" = 1 ] || { fail "libzentrova.so installed $(echo "$lib" | grep -c .) times"; exit 1; }
[ "$(echo "$pc" | grep -c .)" = 1 ] || { fail "zentrova.pc installed $(echo "$pc" | grep -c .) times"; exit 1; }
libdir=$(dirname "$lib")
libdir_rel=${libdir#"$prefix"/}

# Public headers: those kept in include/ and those the build generated into its include/.
public=$( (cd "$source/include" && find . -name '*.h' -o -name '*.hpp'
           [ -d "$build/include" ] && cd "$build/include" && find . -name '*.h' -o -name '*.hpp') |
          sed 's|^\./||' | sort -u)
allowed="^($libdir_rel/libzentrova\\.so|$libdir_rel/libzentrova_binding\\.a|$libdir_rel/pkgconfig/zentrova(-binding)?\\.pc|$libdir_rel/cmake/Zentrova/Zentrova[A-Za-z-]*\\.cmake|bin/zentrova-info|bin/kvdcopy|share/doc/zentrova/README\\.md|include/.*\\.(h|hpp))$"
for f in $(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); do
    echo "$f" | grep -Eq "$allowed" || fail "installed, but not part of the installed library: $f"
    case $f in include/*)
        echo "$public" | grep -qxF "${f#include/}" || fail "installed header is not a public header: $f" ;;
    esac
done
for f in "$libdir_rel/cmake/Zentrova/ZentrovaConfig.cmake" "$libdir_rel/cmake/Zentrova/ZentrovaConfigVersion.cmake" \
         "$libdir_rel/cmake/Zentrova/ZentrovaTargets.cmake" "$libdir_rel/libzentrova_binding.a" \
         bin/zentrova-info bin/kvdcopy share/doc/zentrova/README.md; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for h in $public; do
    [ -f "$prefix/include/$h" ] || fail "public header not installed: include/$h"
done

cmp -s "$lib" "$build/libzentrova.so" || fail "the installed library differs from the one the tests load"

# ---- Installed headers stand on their own --------------------------------------------------
for h in $(cd "$prefix/include" && find . -name '*.h' -o -name '*.hpp' | sed 's|^\./||'); do
    dir=$(dirname "$prefix/include/$h")
    for inc in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$prefix/include/$h"); do
        [ -f "$dir/$inc" ] || [ -f "$prefix/include/$inc" ] || fail "include/$h includes \"$inc\", which was not installed"
    done
    printf '#include <%s>\n#include <%s>\nint zentrova_header_check;\n' "$h" "$h" >"$work/alone.c"
    case $h in *.h)
        run "$work/alone-c.log" "$cc" -std=c99 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include" "$work/alone.c" ||
            fail "include/$h does not compile alone as C99 against the installed headers" ;;
    esac
    cp "$work/alone.c" "$work/alone.cpp"
    run "$work/alone-cxx.log" "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include" "$work/alone.cpp" ||
        fail "include/$h does not compile alone as C++17 against the installed headers"
done

# ---- The host, built outside the source tree -----------------------------------------------
mkdir -p "$work/host"
cp "$source/tests/install/host.c" "$source/tests/install/host-project/CMakeLists.txt" "$work/host/"

check_host() { # check_host HOW BINARY: runs the host on the sample against the installed library
    local how=$1 bin=$2 out
    if ! out=$(env LD_LIBRARY_PATH="$libdir" "$bin" "$sample" 2>&1); then
        echo "$out"; fail "$how: the host failed"; return
    fi
    echo "$out" | grep -qxF "version $version" || { echo "$out"; fail "$how: does not print version $version"; }
    local loaded
    loaded=$(echo "$out" | sed -n 's/^loaded from //p')
    [ "$(realpath "$loaded" 2>/dev/null)" = "$(realpath "$lib")" ] ||
        fail "$how: loaded '$loaded', not the installed $lib"
    echo "$out" | grep -q '^document .*, kvdVersion 2\.2, written by kvdcopy sample 13\.1\.402$' ||
        { echo "$out"; fail "$how: the sample's document header was not read"; }
    echo "$out" | grep -qx '  LIBRARY/swatch.png' && echo "$out" | grep -qx 'closed' ||
        { echo "$out"; fail "$how: the sample's LIBRARY/ files were not listed, or the package not closed"; }
}

# pkg-config
export PKG_CONFIG_PATH=$(dirname "$pc")
unset PKG_CONFIG_LIBDIR PKG_CONFIG_SYSROOT_DIR
if ! command -v pkg-config >/dev/null; then
    fail "pkg-config is not installed"
else
    [ "$(pkg-config --modversion zentrova)" = "$version" ] ||
        fail "pkg-config --modversion zentrova says '$(pkg-config --modversion zentrova)', the header $version"
    # shellcheck disable=SC2046
    if run "$work/pc-build.log" "$cc" -std=c99 -Wall -Wextra -Werror "${san[@]}" "$work/host/host.c" -o "$work/host-pc" \
           $(pkg-config --cflags --libs zentrova) -ldl; then
        check_host pkg-config "$work/host-pc"
    else
        fail "the host does not build with pkg-config --cflags --libs zentrova"
    fi
fi

# find_package(Zentrova)
major=${version%%.*} minor=${version#*.}; minor=${minor%%.*}
cmake_host() { # cmake_host DIR WANTED_VERSION: configures the host project
    run "$1.log" "$cmake" -S "$work/host" -B "$1" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_C_FLAGS="${san[*]}" -DCMAKE_EXE_LINKER_FLAGS="${san[*]}" -DWANT_VERSION="$2"
}
if cmake_host "$work/cmake-build" "$major.$minor" && run "$work/cmake-make.log" "$cmake" --build "$work/cmake-build"; then
    grep -q "found Zentrova $version\$" "$work/cmake-build.log" || fail "find_package(Zentrova) gave another version"
    grep -q "Zentrova::zentrova is $prefix/" "$work/cmake-build.log" ||
        fail "Zentrova::zentrova is not the installed library: $(grep 'Zentrova::zentrova is' "$work/cmake-build.log")"
    check_host find_package "$work/cmake-build/host"
else
    fail "the host does not build with find_package(Zentrova $major.$minor)"
fi
# Same major version and no older than asked: a newer major or minor, or an older major, is refused.
for want in "$major" "$version" "$((major + 1))" "$major.$((minor + 1))" "$((major - 1)).0"; do
    case $want in "$major" | "$version") expect=accepted ;; *) expect=refused ;; esac
    if cmake_host "$work/want-$want" "$want" >/dev/null; then got=accepted; else got=refused; fi
    [ "$got" = "$expect" ] || fail "find_package(Zentrova $want) was $got, should be $expect"
done

# ---- A C++ client of the binding, built outside the source tree ---------------------------
mkdir -p "$work/client"
cp "$source/tests/install/client.cpp" "$source/tests/install/client-project/CMakeLists.txt" "$work/client/"
check_client() { # check_client HOW BINARY: runs the client against the installed library
    local how=$1 bin=$2 out
    if ! out=$(env LD_LIBRARY_PATH="$libdir" "$bin" 2>&1); then
        echo "$out"; fail "$how: the C++ client failed"; return
    fi
    echo "$out" | grep -qxF "version $version" || { echo "$out"; fail "$how: the C++ client does not print version $version"; }
    echo "$out" | grep -qxF "empty package opened and closed" || { echo "$out"; fail "$how: no empty package"; }
    # Whole output first: grep -q ending the pipe early would fail it under pipefail.
    local libs
    libs=$(env LD_LIBRARY_PATH="$libdir" ldd "$bin" 2>/dev/null)
    echo "$libs" | grep -qF "libzentrova.so => $libdir/libzentrova.so" ||
        fail "$how: the C++ client does not link the installed libzentrova.so"
}
if command -v pkg-config >/dev/null; then
    [ "$(pkg-config --modversion zentrova-binding)" = "$version" ] ||
        fail "pkg-config --modversion zentrova-binding says '$(pkg-config --modversion zentrova-binding)'"
    # shellcheck disable=SC2046
    if run "$work/client-pc-build.log" "$cxx" -std=c++17 -Wall -Wextra -Werror "${san[@]}" "$work/client/client.cpp" \
           -o "$work/client-pc" $(pkg-config --cflags --libs zentrova-binding); then
        check_client pkg-config "$work/client-pc"
    else
        fail "the C++ client does not build with pkg-config --cflags --libs zentrova-binding"
    fi
fi
if run "$work/client-cmake.log" "$cmake" -S "$work/client" -B "$work/client-build" -DCMAKE_PREFIX_PATH="$prefix" \
       -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="${san[*]}" -DCMAKE_EXE_LINKER_FLAGS="${san[*]}" &&
   run "$work/client-make.log" "$cmake" --build "$work/client-build"; then
    grep -q "Zentrova::binding is $prefix/" "$work/client-cmake.log" ||
        fail "Zentrova::binding is not the installed archive: $(grep 'Zentrova::binding is' "$work/client-cmake.log")"
    check_client find_package "$work/client-build/client"
else
    fail "the C++ client does not build with find_package(Zentrova) and Zentrova::binding"
fi

# ---- The installed example hosts -----------------------------------------------------------
if out=$(env -u LD_LIBRARY_PATH -u ZENTROVA_LIBRARY "$prefix/bin/zentrova-info" 2>&1); then
    echo "$out" | grep -q "^Zentrova $version " || { echo "$out"; fail "installed zentrova-info: no version $version"; }
else
    echo "$out"; fail "installed zentrova-info does not find the installed library"
fi
if ! out=$(env -u LD_LIBRARY_PATH -u ZENTROVA_LIBRARY "$prefix/bin/kvdcopy" "$sample" "$work/copy.kvd" 2>&1); then
    echo "$out"; fail "installed kvdcopy does not copy the sample with the installed library"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed copy in $prefix: checks passed"

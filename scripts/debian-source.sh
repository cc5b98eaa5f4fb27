# Sourced by the set-up scripts: fetch_source PKG DIR_GLOB fetches a Debian source
# package (with Debian's patches applied) into $src_dir, newest version first; a
# version whose files the mirror does not serve is skipped for the next one.
# Nothing is fetched when a folder matching DIR_GLOB is there already.

fetch_source() {
  local pkg=$1 dir_glob=$2
  if compgen -G "$src_dir/$dir_glob" >/dev/null; then return 0; fi
  local versions
  versions=$(apt-cache showsrc "$pkg" | awk '/^Version:/{print $2}' | sort -u -r -V)
  [ -n "$versions" ] || { apt-get update -qq; versions=$(apt-cache showsrc "$pkg" | awk '/^Version:/{print $2}' | sort -u -r -V); }
  for v in $versions; do
    if (cd "$src_dir" && apt-get source -qq "$pkg=$v" >/dev/null 2>&1); then
      echo "setup: source $pkg $v"
      return 0
    fi
    rm -rf "${src_dir:?}"/$dir_glob
  done
  echo "setup: cannot fetch the Debian source package $pkg" >&2
  return 1
}

#!/usr/bin/env bash
# What a newcomer does on a fresh Debian machine, done in a minimal root of
# that release: a clean clone of the commit under test, only make installed
# as the README's quick start says, then `make run` until the main window
# is mapped, `make test`, and the package installed with apt, run from PATH
# as an ordinary user and removed again, leaving none of its files.
#
#   tests/fresh-machine/run.sh [bookworm|trixie]     (bookworm by default)
#
# Runs as root (chroot, mounts) and needs debootstrap, Xvfb and xdotool. The
# bare root is built once with debootstrap from the machine's own Debian
# mirror and kept as a tarball in ZOLVEX_FRESH_CACHE (/var/cache/zolvex),
# with the packages apt downloaded, so later runs skip the downloads. Each
# step's time is printed; the first failure stops the run with the step's
# last lines of output.
set -euo pipefail

release=${1:-bookworm}
case $release in
  bookworm | trixie) ;;
  *) echo "usage: run.sh [bookworm|trixie]" >&2; exit 2 ;;
esac
[[ $(id -u) -eq 0 ]] || { echo "run.sh: needs root for chroot and its mounts" >&2; exit 2; }
for tool in debootstrap Xvfb xdotool git; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (make test installs it)" >&2; exit 2; }
done

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
cache=${ZOLVEX_FRESH_CACHE:-/var/cache/zolvex}
mkdir -p "$cache/apt-$release"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/zolvex-fresh-$release.XXXXXX")
root=$work/root
log=$work/step.log
xvfb_pid=

# The machine's own mirror, from its deb822 or one-line sources.
mirror() {
  local uri
  uri=$(grep -hoE '^URIs:\s*\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2 }' |
    grep -v security | head -n 1 || true)
  [[ -n $uri ]] || uri=$(grep -hE '^deb\s' /etc/apt/sources.list 2>/dev/null | awk '{ print $2 }' |
    grep -v security | head -n 1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

cleanup() {
  local status=$?
  # Whatever still runs inside the root (a test's server, the game) holds
  # its mounts.
  for link in /proc/[0-9]*/root; do
    [[ $(readlink "$link" 2>/dev/null) == "$root"* ]] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  mounts_under_root | while read -r target; do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
  # Never through a mount that is left: /dev is the machine's own.
  if [[ -n $(mounts_under_root) ]]; then
    echo "run.sh: still mounted, $work kept:" >&2
    mounts_under_root >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
mounts_under_root() {
  findmnt -rn -o TARGET | awk -v root="$root" '$0 == root || index($0, root "/") == 1' | sort -r
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now() { date +%s.%N; }
seconds_since() { awk -v start="$1" -v now="$(now)" 'BEGIN { printf "%.1f", now - start }'; }

# step NAME COMMAND...: runs it with its output in the step's log, prints
# its time, and on failure the log's end.
step() {
  local name=$1
  shift
  local start pid
  start=$(now)
  # In the background, so a TERM is taken at once, not once the step ends.
  "$@" >"$log" 2>&1 &
  pid=$!
  if wait "$pid"; then
    printf '%-40s %7s s\n' "$name" "$(seconds_since "$start")"
  else
    printf '%-40s FAILED after %s s; its last lines:\n' "$name" "$(seconds_since "$start")"
    tail -n 40 "$log" | sed 's/^/    /'
    exit 1
  fi
}

# in_root COMMAND: a login shell in the root, as root with a clean
# environment and no display unless one is given.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${DISPLAY_IN_ROOT:+DISPLAY=$DISPLAY_IN_ROOT} \
    bash -c "$1"
}

bare_root() {
  local tarball=$cache/$release-minbase.tar.gz
  if [[ ! -s $tarball ]]; then
    debootstrap --variant=minbase "$release" "$work/bare" "$(mirror)"
    tar -C "$work/bare" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$work/bare"
  fi
  mkdir -p "$root"
  tar -C "$root" -xzf "$tarball"
}

prepare_root() {
  local uri
  uri=$(mirror)
  cat >"$root/etc/apt/sources.list" <<EOF
deb $uri $release main
deb $uri $release-updates main
deb ${uri%/debian}/debian-security $release-security main
EOF
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The root a mount of its own, as / is on a machine: a test's mount
  # namespace changes the propagation of /.
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount --bind "$cache/apt-$release" "$root/var/cache/apt/archives"
  mkdir -p "$root/tmp/.X11-unix"
  touch "$root/tmp/.X11-unix/X$display_number"
  mount --bind "/tmp/.X11-unix/X$display_number" "$root/tmp/.X11-unix/X$display_number"
  git clone -q --no-hardlinks "$repo" "$root/root/zolvex"
  git -C "$root/root/zolvex" checkout -q "$commit"
}

# make run in the background until the window is mapped, then the game
# ends. The game set is installed once make prints its configure command.
run_to_window() {
  local start pid window installed=
  start=$(now)
  DISPLAY_IN_ROOT=:$display_number in_root 'cd /root/zolvex && make run' >"$work/run.log" 2>&1 &
  pid=$!
  window=
  while [[ -z $window ]]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$work/run.log"
      echo "make run ended before the window showed"
      return 1
    fi
    sleep 0.2
    if [[ -z $installed ]] && grep -q '^cmake -S' "$work/run.log"; then
      installed=$(seconds_since "$start")
    fi
    window=$(DISPLAY=:$display_number xdotool search --onlyvisible --name '^Zolvex' 2>/dev/null | head -n 1 || true)
  done
  echo "the game set installed after ${installed:-?} s"
  echo "the window mapped after $(seconds_since "$start") s"
  kill "$(DISPLAY=:$display_number xdotool getwindowpid "$window")"
  wait "$pid" || true
  cat "$work/run.log"
}

package_cycle() {
  in_root 'cd /root/zolvex && make package'
  in_root 'apt-get install -y /root/zolvex/build/zolvex_*.deb' 2>&1 | tail -n 3
  # Its files, not the folders it shares with other packages.
  in_root 'dpkg-query -L zolvex | while read -r path; do [ -d "$path" ] || echo "$path"; done' >"$work/files"
  in_root 'useradd --create-home player'
  # A login shell, so the PATH is Debian's for users, /usr/games in it.
  in_root 'runuser -l player -c "zolvex --version && zolvex-engine --help | sed -n 1p"'
  in_root 'apt-get remove -y zolvex' | tail -n 1
  local left=0
  while read -r path; do
    [[ -e $root$path || -L $root$path ]] || continue
    echo "left after the removal: $path"
    left=$((left + 1))
  done <"$work/files"
  echo "$left of $(wc -l <"$work/files") files left after the removal"
  ((left == 0))
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display_number=$(head -n 1 "$work/display")

echo "Debian $release, commit ${commit:0:12}"
cached=built
[[ -s $cache/$release-minbase.tar.gz ]] && cached=cached
step "the root ($cached)" bare_root
step "its sources, mounts and the clone" prepare_root
step "make, as the README's quick start says" in_root 'apt-get update && apt-get install -y make'
step "make run, to the window" run_to_window
grep -E 'installed after|mapped after' "$log" | sed 's/^/    /'
step "make test" in_root 'cd /root/zolvex && make test'
grep -E 'tests passed|tests failed' "$log" | sed 's/^/    /'
step "the package: build, install, run, remove" package_cycle
grep -E '^zolvex(-engine:)? |files left' "$log" | sed 's/^/    /'
echo "Debian $release: all steps passed"

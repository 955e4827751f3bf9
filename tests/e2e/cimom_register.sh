#!/usr/bin/env bash
# The module package's registration with the object managers, against stand-ins of their tools
# (tests/fake-cimom): zyph-cimom-register and the maintainer scripts taken out of the built Debian
# package and RPM, run in the order dpkg and rpm run them, over OpenPegasus and SFCB running,
# stopped and absent, and through the failures that matter. The upgrade goes to a package made
# from the built one with a changed class and a newer version in its registration.
# Runs inside the host sandbox (its private /opt and /tmp), in a PID namespace of its own, so that
# the sfcbd processes that the command looks for are this test's own.
#   cimom_register.sh SOURCE_DIR PACKAGE_DIR
set -Eeuo pipefail
trap 'rc=$?; echo "FAIL: ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND (exit $rc; called from lines ${BASH_LINENO[*]})" >&2' ERR

source_dir=$(cd "$1" && pwd)
packages=$2
[ "${ZYPH_SANDBOX:-}" = 1 ] || { echo "SKIP: host sandbox: run inside tests/sandbox/run"; exit 77; }
for tool in dpkg-deb rpm rpm2archive dash tar unshare; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
shopt -s nullglob
debs=("$packages"/zyph-system-module_*.deb)
rpms=("$packages"/zyph-system-module-*.rpm)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ] || [ ${#rpms[@]} -ne 1 ]; then
    echo "SKIP: no single module package in $packages (see the packages test)"
    exit 77
fi
if [ "${ZYPH_REGISTER_TEST_STAGE:-}" != inside ]; then
    unshare --pid --fork --mount-proc true 2>/dev/null || { echo "SKIP: host sandbox: cannot make a PID namespace"; exit 77; }
    export ZYPH_REGISTER_TEST_STAGE=inside
    exec unshare --pid --fork --mount-proc "$BASH" "$0" "$@"
fi

fake=$source_dir/tests/fake-cimom/fake-cimom
register=/opt/korvat/sbin/zyph-cimom-register
module=/opt/korvat/lib/libZYPH_System_Module.so
share=/opt/korvat/share/zyph
work=$(mktemp -d /tmp/cimom-register.XXXXXX)

# The scripts themselves: POSIX sh as dash reads it, and shellcheck-clean where it is installed.
for script in "$source_dir/services/system/provider/registration/zyph-cimom-register" "$fake" \
    "$source_dir"/packaging/zyph-system-module.*.in; do
    dash -n "$script"
    if command -v shellcheck >/dev/null; then shellcheck -s sh "$script"; fi
done

# --- the packages ----------------------------------------------------------------------------
# v1: the built packages. v2: the Debian package made again from v1 with a newer version, a class
# with one more property and a registration of that version. The RPM's scriptlets are taken from
# the built RPM for both versions (they do not depend on the version), its files from the same
# trees as the Debian package's, which the built RPM must hold unchanged.
mkdir -p "$work/v1" "$work/v2"
deb1=$work/v1/package.deb
cp "${debs[0]}" "$deb1"
dpkg-deb -x "$deb1" "$work/v1/root"
dpkg-deb -e "$deb1" "$work/v1/deb"
version1=$(dpkg-deb -f "$deb1" Version)
upstream1=${version1%-*}
upstream2=${upstream1%.*}.$((${upstream1##*.} + 1))
version2=$upstream2-${version1##*-}
added_property=ZYPH_UpgradeCheck

# The registration files carry the package's version.
grep -qx "    Version = \"$upstream1\";" "$work/v1/root$share/ZYPH_System_Registration.mof" ||
    { echo "FAIL: the registration's PG_ProviderModule does not carry the package version $upstream1"; exit 1; }
for file in ZYPH_System.mof ZYPH_System_Registration.mof ZYPH_System.sfcb.reg; do
    grep -q "ZYPH_System_Module $upstream1 " "$work/v1/root$share/$file" ||
        { echo "FAIL: $file does not name the package version $upstream1"; exit 1; }
done

dpkg-deb -R "$deb1" "$work/v2/source"
v2=$work/v2/source
sed -i "s/^Version: .*/Version: $version2/" "$v2/DEBIAN/control"
sed -i "s/ZYPH_System_Module $upstream1 /ZYPH_System_Module $upstream2 /" "$v2$share"/*
sed -i "s/^    Version = \"$upstream1\";/    Version = \"$upstream2\";/" "$v2$share/ZYPH_System_Registration.mof"
sed -i "/^class ZYPH_OperatingSystem /,/^};/ s/^};/    string $added_property;\n};/" "$v2$share/ZYPH_System.mof"
grep -q "$added_property" "$v2$share/ZYPH_System.mof"
(cd "$v2" && find opt usr -type f -exec md5sum {} + >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$v2" "$work/v2/package.deb" >/dev/null
dpkg-deb -x "$work/v2/package.deb" "$work/v2/root"
dpkg-deb -e "$work/v2/package.deb" "$work/v2/deb"

cp "${rpms[0]}" "$work/v1/package.rpm"
mkdir -p "$work/v1/rpm" "$work/rpm-root"
(cd "$work/v1" && rpm2archive package.rpm)
tar -xzf "$work/v1/package.rpm.tgz" -C "$work/rpm-root"
diff -r "$work/rpm-root/opt" "$work/v1/root/opt" >/dev/null ||
    { echo "FAIL: the RPM's files in /opt differ from the Debian package's"; exit 1; }
# rpm reads the package with a private, empty database, never the host's.
query_rpm() { rpm --dbpath "$work/rpmdb" -qp --qf "$1" "$work/v1/package.rpm"; }
for tag in PREIN:pre POSTIN:post PREUN:preun POSTUN:postun POSTTRANS:posttrans; do
    body=$(query_rpm "%{${tag%%:*}}")
    [ "$body" = "(none)" ] && continue
    program=$(query_rpm "%{${tag%%:*}PROG}")
    [ "$program" = /bin/sh ] || { echo "FAIL: the RPM's ${tag#*:} scriptlet runs with $program"; exit 1; }
    printf '%s\n' "$body" >"$work/v1/rpm/${tag#*:}"
done
for file in rpm/post rpm/preun deb/postinst deb/prerm; do
    [ -f "$work/v1/$file" ] || { echo "FAIL: the package has no ${file#*/} script"; exit 1; }
done
for file in postinst prerm; do
    [ "$(stat -c %a "$work/v1/deb/$file")" = 755 ] || { echo "FAIL: the Debian package's $file is not mode 755"; exit 1; }
done
cp -r "$work/v1/rpm" "$work/v2/rpm"

# --- the package managers ----------------------------------------------------------------------

# unpack VERSION: lays the version's files into /opt/korvat as dpkg and rpm do: each file written
# under a new name, then renamed over the old, so that a running process keeps the old one.
unpack() {
    local tree=$work/$1/root file
    while read -r file; do
        mkdir -p "/${file%/*}"
        cp -p "$tree/$file" "/$file.new"
        mv -f "/$file.new" "/$file"
    done < <(cd "$tree" && find opt -type f)
}

# remove_files VERSION: takes the version's files away, and the folders they leave empty.
remove_files() {
    local tree=$work/$1/root path
    while read -r path; do
        if [ -d "$tree/$path" ]; then rmdir "/$path" 2>/dev/null || true; else rm -f "/$path"; fi
    done < <(cd "$tree" && find opt -depth)
}

# script VERSION KIND NAME ARG...: runs the package's maintainer script or scriptlet, if it has
# it, as the package manager does; it must exit 0 whatever happens.
script() {
    local file=$work/$1/$2/$3
    shift 3
    [ -f "$file" ] || return 0
    local rc=0
    # (timeout: a script that hangs fails here.)
    timeout 30 "${run_env[@]}" dash "$file" "$@" >>"$out" 2>&1 || rc=$?
    [ $rc -eq 0 ] || fail "${file#"$work"/} $* exited $rc (124: it hung)"
}

deb_version() { [ "$1" = v1 ] && echo "$version1" || echo "$version2"; }

# package KIND OPERATION: one operation of dpkg (-i, -r, -P) or rpm (-i, -U, -e), its scripts in
# the package manager's order.
installed=""
package() {
    local kind=$1 operation=$2 old=$installed new
    case $operation in
        install) new=v1 ;;
        upgrade) new=v2 ;;
        downgrade) new=v1 ;;
        reinstall) new=$old ;;
        remove | purge) new="" ;;
    esac
    if [ "$kind" = deb ]; then
        case $operation in
            install)
                script "$new" deb preinst install
                unpack "$new"
                script "$new" deb postinst configure ;;
            upgrade | downgrade | reinstall)
                script "$old" deb prerm upgrade "$(deb_version "$new")"
                script "$new" deb preinst upgrade "$(deb_version "$old")" "$(deb_version "$new")"
                unpack "$new"
                script "$old" deb postrm upgrade "$(deb_version "$new")"
                script "$new" deb postinst configure "$(deb_version "$old")" ;;
            remove | purge)
                script "$old" deb prerm remove
                remove_files "$old"
                script "$old" deb postrm remove
                [ "$operation" = remove ] || script "$old" deb postrm purge ;;
        esac
    else
        case $operation in
            install)
                script "$new" rpm pre 1
                unpack "$new"
                script "$new" rpm post 1
                script "$new" rpm posttrans ;;
            upgrade | downgrade | reinstall)
                script "$new" rpm pre 2
                unpack "$new"
                script "$new" rpm post 2
                script "$old" rpm preun 1
                script "$old" rpm postun 1
                script "$new" rpm posttrans ;;
            remove | purge)
                script "$old" rpm preun 0
                remove_files "$old"
                script "$old" rpm postun 0 ;;
        esac
    fi
    installed=$new
}

# --- the worlds ----------------------------------------------------------------------------------
# A world: stand-ins of OpenPegasus and SFCB under $world, described by words:
#   pg            OpenPegasus's tools on PATH, cimserver running
#   pg:home       its tools in PEGASUS_HOME/bin only, PEGASUS_HOME set
#   pg:offpath    its tools nowhere on PATH and no PEGASUS_HOME
#   pg:stopped    cimserver stopped
#   pg:no-cimmofl  no cimmofl
#   pg:unreachable  cimserver --status says it runs, but the clients cannot reach it
#   sfcb          SFCB's tools on PATH, sfcbd running under a systemd unit
#   sfcb:init     sfcbd running under the init script "sfcb" instead
#   sfcb:hand     sfcbd started by hand, outside a service manager
#   sfcb:stopped  sfcbd stopped (its unit known)
#   sfcb:offpath  SFCB's tools nowhere on PATH
#   sfcb:no-TOOL  that tool missing
# The service manager's stand-ins (systemctl, service) and killall and pkill (which must not be
# used) are always first on PATH.
nolog() { ZYPH_FAKE_NOLOG=1 "$@"; }

link() {
    local folder=$1
    shift
    mkdir -p "$world/$folder"
    for tool in "$@"; do
        ln -s "$fake" "$world/$folder/$tool"
    done
}
# unlink_missing WORD FOLDER TOOL...: takes away the tools that the world's words (WORD:no-TOOL)
# say are missing.
unlink_missing() {
    local word=$1 folder=$2
    shift 2
    for tool in "$@"; do
        if has "$word:no-$tool"; then rm "$world/$folder/$tool"; fi
    done
}
has() { [[ " $words " == *" $1 "* ]]; }

make_world() {
    words=" $* "
    world=$work/world-$((++worlds))
    mkdir -p "$world"
    : >"$world/calls.log"
    link system/bin systemctl service killall pkill
    local path=$world/system/bin
    run_env=(env -i TMPDIR=/tmp HOME=/root)
    if has pg; then
        link pegasus/bin cimserver cimmof cimmofl cimprovider cimcli
        unlink_missing pg pegasus/bin cimserver cimmof cimmofl cimprovider cimcli
        local repository=$world/pegasus/repository
        mkdir -p "$repository/root#cimv2/classes" "$repository/root#pg_interop/classes"
        for class in CIM_ComputerSystem CIM_OperatingSystem; do
            printf 'class %s : CIM_ManagedElement\n{\n};\n' $class >"$repository/root#cimv2/classes/$class"
        done
        for class in PG_ProviderModule PG_Provider PG_ProviderCapabilities; do
            printf 'class %s\n{\n};\n' $class >"$repository/root#pg_interop/classes/$class"
        done
        has pg:stopped || nolog "$world/pegasus/bin/cimserver"
        has pg:unreachable && : >"$world/pegasus/unreachable"
        if has pg:home; then
            run_env+=(PEGASUS_HOME="$world/pegasus")
        elif ! has pg:offpath; then
            path=$path:$world/pegasus/bin
        fi
    fi
    if has sfcb; then
        link sfcb/bin sfcbstage sfcbunstage sfcbrepos sfcbmof sfcbmofpp
        link sfcb/sbin sfcbd
        local lib=$world/sfcb/var/lib/sfcb
        mkdir -p "$world/sfcb/share/sfcb/CIM" "$lib/stage/regs" "$lib/stage/mofs/root/cimv2" "$lib/stage/mofs/root/interop"
        printf '%s\n' 'class CIM_ManagedElement' '{' '};' 'class CIM_System : CIM_ManagedElement' '{' '};' \
            'class CIM_ComputerSystem : CIM_System' '{' '};' 'class CIM_OperatingSystem : CIM_ManagedElement' '{' '};' \
            >"$world/sfcb/share/sfcb/CIM/CIM_Schema.mof"
        printf '%s\n' '[CIM_Namespace]' '   provider: NamespaceProvider' '   location: sfcInteropProvider' \
            '   type: instance' '   namespace: root/interop' >"$lib/stage/default.reg"
        printf '%s\n' '[Linux_OperatingSystem]' '   provider: OSProvider' '   location: cmpiOSBase_OperatingSystemProvider' \
            '   type: instance method' '   namespace: root/cimv2' >"$lib/stage/regs/Linux_OperatingSystem.reg"
        printf '%s\n' 'class Linux_OperatingSystem : CIM_OperatingSystem' '{' '};' >"$lib/stage/mofs/root/cimv2/Linux_OperatingSystem.mof"
        PATH=$world/sfcb/bin:$PATH nolog "$world/sfcb/bin/sfcbrepos" -f >"$world/sfcbrepos.log" || { cat "$world/sfcbrepos.log"; exit 1; }
        if ! has sfcb:hand && ! has sfcb:init; then : >"$world/system/sfcb-unit"; fi
        if has sfcb:init; then : >"$world/system/sfcb-initscript"; fi
        has sfcb:stopped || sfcb_start
        unlink_missing sfcb sfcb/bin sfcbstage sfcbunstage sfcbrepos sfcbmof sfcbmofpp
        has sfcb:offpath || path=$path:$world/sfcb/bin:$world/sfcb/sbin
    fi
    run_env+=(PATH="$path:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin")
}

sfcb_start() {
    if has sfcb:hand; then
        nolog "$world/sfcb/sbin/sfcbd" -d
    elif has sfcb:init; then
        nolog "$world/system/bin/service" sfcb start >/dev/null
    else
        nolog "$world/system/bin/systemctl" start sblim-sfcb.service >/dev/null
    fi
}
sfcbd_pid() {
    local pid=""
    [ ! -f "$world/sfcb/run/sfcbd.pid" ] || read -r pid <"$world/sfcb/run/sfcbd.pid"
    if [ -n "$pid" ] && [ -d "/proc/$pid" ]; then echo "$pid"; fi
}
sfcb_stop() {
    local pid
    if has sfcb:hand; then
        pid=$(sfcbd_pid)
        [ -z "$pid" ] || kill "$pid"
        while [ -n "$pid" ] && [ -d "/proc/$pid" ]; do sleep 0.05; done
    elif has sfcb:init; then
        nolog "$world/system/bin/service" sfcb stop >/dev/null
    else
        nolog "$world/system/bin/systemctl" stop sblim-sfcb.service >/dev/null
    fi
}
end_world() {
    local pid
    pid=$(sfcbd_pid)
    [ -z "$pid" ] || kill "$pid"
    while [ -n "$pid" ] && [ -d "/proc/$pid" ]; do sleep 0.05; done
    rm -rf /opt/korvat
    installed=""
}

# A tree's contents, to tell whether anything changed.
fingerprint() {
    [ -d "$1" ] || return 0
    (cd "$1" && find . | sort && find . -type f -exec md5sum {} + | sort)
}
pegasus_print() { fingerprint "$world/pegasus/repository"; fingerprint "$world/pegasus/served"; }
sfcb_print() { fingerprint "$world/sfcb/var/lib/sfcb"; sfcbd_pid; }

# --- the steps and the checks ------------------------------------------------------------------

failures=0
fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

# command EXPECTED-STATUS ARG...: runs zyph-cimom-register as an engineer does.
command_run() {
    local expected=$1 rc=0
    shift
    timeout 30 "${run_env[@]}" dash "$register" "$@" >>"$out" 2>&1 || rc=$?
    [ $rc -eq "$expected" ] || fail "zyph-cimom-register $* exited $rc, not $expected (124: it hung)"
}

step() {
    case $1 in
        install | upgrade | downgrade | reinstall | remove | purge) package "$kind" "$1" ;;
        start)
            if has pg; then nolog "$world/pegasus/bin/cimserver"; fi
            if has sfcb; then sfcb_start; fi ;;
        stop)
            if has pg; then nolog "$world/pegasus/bin/cimserver" -s; fi
            if has sfcb; then sfcb_stop; fi ;;
        query)
            # A client's request, which starts OpenPegasus's provider agent on the module.
            nolog "$world/pegasus/bin/cimcli" ei ZYPH_OperatingSystem -n root/cimv2 >/dev/null || true ;;
        badmof)
            # Another provider's MOF that does not compile: every rebuild fails from now on.
            printf '%s\n' 'class ZYPH_Bad : CIM_NoSuchClass' '{' '};' \
                >"$world/sfcb/var/lib/sfcb/stage/mofs/root/cimv2/Bad.mof" ;;
        none) run_env+=(ZYPH_CIMOM=none) ;;
        hand)
            # The commands that the last failure said to run by hand, run as they stand.
            local commands
            commands=$(sed -n 's/.*once it runs, run: //p' "$out" | tail -n 1)
            [ -n "$commands" ] || { fail "no commands to run by hand in: $(cat "$out")"; return; }
            "${run_env[@]}" sh -c "$commands" >>"$out" 2>&1 || fail "the commands given to run by hand failed: $commands" ;;
        run:* | run1:* | run2:*)
            local status=${1%%:*}
            status=${status#run}
            # shellcheck disable=SC2086  # the arguments, as the table spells them
            command_run "${status:-0}" ${1#*:} ;;
        *) echo "unknown step $1" >&2; exit 1 ;;
    esac
}

# What a client of the running OpenPegasus sees of both classes: registered, gone or failed.
pegasus_sees() {
    local class rc seen=""
    for class in ZYPH_OperatingSystem ZYPH_ComputerSystem; do
        rc=0
        nolog "$world/pegasus/bin/cimcli" ei $class -n root/cimv2 >"$work/ei" 2>&1 || rc=$?
        case $rc in
            0) if grep -q "^instance of $class$" "$work/ei"; then seen+=" registered"; else seen+=" noinstance"; fi ;;
            5) seen+=" gone" ;;
            1) if grep -q "library name was empty" "$work/ei"; then seen+=" failed"; else seen+=" error"; fi ;;
            *) seen+=" error$rc" ;;
        esac
    done
    echo "${seen# }"
}
pegasus_module_instances() { grep -rl 'ZYPH_System_Module' "$world/pegasus/served/root#pg_interop/instances" 2>/dev/null || true; }

# What the running sfcbd serves of our classes: registered or gone (the other provider stays).
sfcb_sees() {
    local served=$world/sfcb/run/served
    [ -n "$(sfcbd_pid)" ] || { echo "stopped"; return; }
    if ! grep -q '^class Linux_OperatingSystem' "$served/repository/root/cimv2/classSchemas" ||
        ! grep -q 'cmpiOSBase' "$served/providerRegister"; then
        echo "other-provider-lost"
        return
    fi
    if grep -q '^class ZYPH_OperatingSystem' "$served/repository/root/cimv2/classSchemas" &&
        grep -q '^class ZYPH_ComputerSystem' "$served/repository/root/cimv2/classSchemas" &&
        grep -q 'location: ZYPH_System_Module' "$served/providerRegister"; then
        echo registered
    elif grep -q 'ZYPH_' "$served/repository/root/cimv2/classSchemas" "$served/providerRegister"; then
        echo partly
    else
        echo gone
    fi
}

check() {
    local expectation=$1 got
    case $expectation in
        pg=registered | pg=gone | pg=failed)
            got=$(pegasus_sees)
            [ "$got" = "${expectation#pg=} ${expectation#pg=}" ] || fail "OpenPegasus serves: $got, not ${expectation#pg=}"
            if [ "$expectation" = pg=gone ] && [ -n "$(pegasus_module_instances)" ]; then
                fail "OpenPegasus holds instances of the module's registration: $(pegasus_module_instances)"
            fi ;;
        pg-stopped)
            [ ! -e "$world/pegasus/running" ] || fail "cimserver runs" ;;
        pg=untouched)
            [ "$(pegasus_print)" = "$pegasus_before" ] || fail "OpenPegasus's repository was changed" ;;
        pg-version=*)
            local version=${expectation#pg-version=}
            version=${version/v1/$upstream1}
            version=${version/v2/$upstream2}
            grep -qx "    Version = \"$version\";" "$world/pegasus/served/root#pg_interop/instances/PG_ProviderModule/ZYPH_System_Module" ||
                fail "OpenPegasus's PG_ProviderModule is not of version $version" ;;
        pg-property)
            grep -q "$added_property" "$world/pegasus/served/root#cimv2/classes/ZYPH_OperatingSystem" ||
                fail "OpenPegasus's ZYPH_OperatingSystem lacks the new property" ;;
        pg-no-property)
            ! grep -q "$added_property" "$world/pegasus/served/root#cimv2/classes/ZYPH_OperatingSystem" ||
                fail "OpenPegasus's ZYPH_OperatingSystem still has the property of the newer version" ;;
        pg-agent=new)
            [ "$(cat "$world/pegasus/agent" 2>/dev/null)" = "$(stat -c %i "$module")" ] ||
                fail "OpenPegasus's provider agent still runs the old module file" ;;
        sfcb=registered | sfcb=gone | sfcb=stopped)
            got=$(sfcb_sees)
            [ "$got" = "${expectation#sfcb=}" ] || fail "sfcbd serves: $got, not ${expectation#sfcb=}" ;;
        sfcb=untouched)
            [ "$(sfcb_print)" = "$sfcb_before" ] || fail "SFCB's staging area, registration or sfcbd was changed" ;;
        sfcb-next=registered)
            if ! grep -q 'location: ZYPH_System_Module' "$world/sfcb/var/lib/sfcb/registration/providerRegister" ||
                ! grep -q '^class ZYPH_OperatingSystem' "$world/sfcb/var/lib/sfcb/registration/repository/root/cimv2/classSchemas"; then
                fail "SFCB's registration on disk lacks the module"
            fi ;;
        sfcb-pid=same)
            if [ -z "$sfcb_pid_before" ] || [ "$(sfcbd_pid)" != "$sfcb_pid_before" ]; then
                fail "sfcbd ${sfcb_pid_before:-?} was stopped or signalled (now: $(sfcbd_pid))"
            fi ;;
        sfcb-property | sfcb-no-property)
            local schemas=$world/sfcb/run/served/repository/root/cimv2/classSchemas
            if [ "$expectation" = sfcb-property ]; then
                grep -q "$added_property" "$schemas" || fail "sfcbd's ZYPH_OperatingSystem lacks the new property"
            else
                ! grep -q "$added_property" "$schemas" || fail "sfcbd's ZYPH_OperatingSystem still has the newer version's property"
            fi ;;
        sfcb-inode=new)
            [ "$(cat "$world/sfcb/run/served/module-inode" 2>/dev/null)" = "$(stat -c %i "$module")" ] ||
                fail "sfcbd still runs the old module file" ;;
        share-intact)
            if [ ! -s "$share/ZYPH_System.mof" ] || [ ! -s "$share/ZYPH_System.sfcb.reg" ]; then
                fail "the package's own files in $share were deleted"
            fi ;;
        pkgline)
            local lines
            lines=$(grep -c '^zyph-system-module: ' "$out" || true)
            [ "$lines" -eq 1 ] || fail "$lines lines from the package scripts, not one, say what failed" ;;
        out~*)
            grep -qF -- "${expectation#out~}" "$out" || fail "the output lacks \"${expectation#out~}\"" ;;
        calls!~*)
            ! grep -qF -- "${expectation#calls!~}" "$world/calls.log" || fail "\"${expectation#calls!~}\" was run" ;;
        out!~*)
            ! grep -qF -- "${expectation#out!~}" "$out" || fail "the output has \"${expectation#out!~}\"" ;;
        *) echo "unknown check $expectation" >&2; exit 1 ;;
    esac
}

# Checked in every case: the package scripts say nothing of a failure unless the case expects one,
# and no one touched a server by name or signal, ran cimmofl beside a running cimserver or gave
# sfcbunstage a path.
check_always() {
    local expectations=$1 calls=$world/calls.log bad
    if [[ "$expectations" != *pkgline* ]] && grep -q '^zyph-system-module: ' "$out"; then
        fail "the package scripts told of a failure: $(grep '^zyph-system-module: ' "$out")"
    fi
    bad=$(grep -E '^(killall|pkill)|^cimserver( |$)|^systemctl (reload|kill)|^service [^ ]+ (reload|restart)|\[server running\]' "$calls" | grep -v '^cimserver --status$' || true)
    [ -z "$bad" ] || fail "forbidden calls: $bad"
    bad=$(grep '^sfcbunstage' "$calls" | grep -vE '^sfcbunstage -n [^ ]+ -r [^ /]+ [^ /]+$' || true)
    [ -z "$bad" ] || fail "sfcbunstage given a path: $bad"
}

# --- the cases ---------------------------------------------------------------------------------
# name | kinds | world | steps | checks. Kinds: "deb rpm" runs the case with each package, "-" runs
# the command alone ("install" then lays the files without a package's scripts). World: the words
# above, and "badmof" (another provider's MOF that does not compile, staged from the start).
# Steps: a package operation (install, upgrade to the newer version, downgrade back, reinstall,
# remove, purge), start and stop (of every server of the world), query (a request that starts
# OpenPegasus's provider agent), badmof, none (ZYPH_CIMOM=none from then on), hand (the commands
# that the last failure gave to run by hand), run:ARGS, run1:ARGS, run2:ARGS (the command, which
# must exit 0, 1 or 2; "_" stands for a space). Checks are separated by ";" (so the texts looked
# for have none); see check().
cases="
P1  | deb rpm | pg              | install                        | pg=registered; pg-version=v1
P2  | deb rpm | pg              | install reinstall              | pg=registered; pg-version=v1
P3  | deb rpm | pg              | install query upgrade query    | pg=registered; pg-version=v2; pg-property; pg-agent=new; calls!~cimcli dc
P3b | deb rpm | pg              | install upgrade downgrade      | pg=registered; pg-version=v1; pg-no-property
P4  | deb rpm | pg              | install remove                 | pg=gone
P5  | deb rpm | pg              | install purge                  | pg=gone
P6  | deb rpm | pg pg:home pg:stopped | install                  | pg-stopped; out~serves it from its next start
P6a | deb rpm | pg pg:home pg:stopped | install start            | pg=registered
P6b | deb rpm | pg pg:home pg:stopped | install reinstall start  | pg=registered; out~cannot be changed offline
P6c | deb rpm | pg pg:home pg:stopped | install upgrade start    | pg=registered; pg-property; pg-version=v1; out~cannot be changed offline
P6d | deb     | pg pg:home pg:stopped | install upgrade start run:register | pg=registered; pg-property; pg-version=v2
P7  | deb rpm | pg              | install stop remove start      | pg=failed; pkgline; out~cannot be taken out of its repository offline
P7b | deb rpm | pg              | install stop remove start hand | pg=gone; pkgline
P8  | deb rpm | pg pg:offpath   | install remove                 | pg=untouched; out~OpenPegasus: not installed; out~SFCB: not installed
S1  | deb rpm | sfcb            | install                        | sfcb=registered; out~sfcbd restarted (systemctl sblim-sfcb.service)
S2  | deb rpm | sfcb            | install reinstall              | sfcb=registered
S3  | deb rpm | sfcb            | install upgrade                | sfcb=registered; sfcb-property; sfcb-inode=new; calls!~sfcbunstage
S3b | deb rpm | sfcb            | install upgrade downgrade      | sfcb=registered; sfcb-no-property; sfcb-inode=new
S4  | deb rpm | sfcb            | install remove                 | sfcb=gone
S5  | deb rpm | sfcb            | install purge                  | sfcb=gone
S6  | deb rpm | sfcb sfcb:stopped | install                      | sfcb=stopped; sfcb-next=registered; out~serves it from its next start
S6a | deb rpm | sfcb sfcb:stopped | install start                | sfcb=registered
S6b | deb rpm | sfcb sfcb:stopped | install reinstall start      | sfcb=registered
S7  | deb rpm | sfcb            | install stop remove start      | sfcb=gone
S8  | deb rpm | sfcb sfcb:offpath | install remove               | sfcb=untouched; out~SFCB: not installed
S8b | deb     | sfcb sfcb:no-sfcbmof | install remove            | sfcb=untouched; out~SFCB: sfcbmof not on PATH: not touching it
S8c | deb     | sfcb sfcb:no-sfcbmofpp | install remove          | sfcb=untouched; out~SFCB: sfcbmofpp not on PATH: not touching it
S9  | deb rpm | sfcb sfcb:init  | install upgrade                | sfcb=registered; sfcb-property; out~sfcbd restarted (service sfcb)
S10 | deb     | sfcb sfcb:hand  | install                        | sfcb-pid=same; sfcb-next=registered; sfcb=gone; pkgline; out~runs outside systemd and the init scripts
S10b| deb     | sfcb sfcb:hand  | install stop start             | sfcb=registered; pkgline
F1  | deb rpm | pg pg:unreachable | install                      | pg=untouched; pkgline; out~Cannot connect to CIM Server
F2  | deb     | pg pg:stopped   | install                        | pg=untouched; pkgline; out~its repository was not found
F3  | deb     | pg pg:home pg:stopped pg:no-cimmofl | install    | pg=untouched; pkgline; out~there is no cimmofl
F4  | deb rpm | sfcb badmof     | install                        | sfcb=untouched; pkgline; out~sfcbrepos -f failed; out~the repository was put back as it was
F5  | deb rpm | sfcb            | install badmof remove          | sfcb=registered; sfcb-next=registered; pkgline; out~sfcbrepos -f failed
B1  | deb rpm | pg sfcb         | install upgrade                | pg=registered; pg-version=v2; sfcb=registered; sfcb-property
B2  | deb rpm | pg sfcb         | install remove                 | pg=gone; sfcb=gone
B3  | deb rpm | pg sfcb         | none install remove            | pg=untouched; sfcb=untouched; out~nothing touched
C1  | -       | pg sfcb         | install run:register run:unregister run:unregister | pg=gone; sfcb=gone; share-intact; out~is not registered: nothing to do
C2  | -       | pg sfcb         | install run:register run:--cimom=sfcb_unregister | pg=registered; sfcb=gone; share-intact
C3  | -       | pg sfcb         | install run:register run:--dry-run_unregister | pg=registered; sfcb=registered; out~cimprovider -r -m ZYPH_System_Module; out~sfcbunstage -n root/cimv2 -r ZYPH_System.sfcb.reg ZYPH_System.mof; out~systemctl stop sblim-sfcb.service
C4  | -       | pg sfcb         | install run:register run:status | out~ZYPH_System_Module registered (status OK); out~SFCB: running (systemctl sblim-sfcb.service)
C5  | -       | pg pg:stopped sfcb sfcb:stopped | install run:status | out~OpenPegasus: installed, cimserver stopped; out~SFCB: sfcbd stopped
C6  | -       | pg sfcb         | install run2:register_--cimom_nosuch | pg=untouched; sfcb=untouched; out~unknown object manager
"

ran=0
worlds=0
world=$work/none
while IFS='|' read -r name kinds words steps checks; do
    read -r name <<<"$name"
    [ -n "$name" ] || continue
    for kind in $kinds; do
        [ "$kind" = - ] && kind=none
        case_name="$name ($kind)"
        end_world 2>/dev/null || true
        # shellcheck disable=SC2086  # the words
        make_world $words
        has badmof && step badmof
        out=$work/out-$worlds
        : >"$out"
        pegasus_before=$(pegasus_print)
        sfcb_before=$(sfcb_print)
        sfcb_pid_before=$(sfcbd_pid)
        before=$failures
        for s in $steps; do
            if [ "$kind" = none ] && [ "$s" = install ]; then
                unpack v1
                continue
            fi
            step "${s//_/ }"
        done
        IFS=';' read -ra expectations <<<"$checks"
        for expectation in "${expectations[@]}"; do
            read -r expectation <<<"$expectation"
            check "$expectation"
        done
        check_always "$checks"
        if [ $failures -ne "$before" ]; then
            echo "--- output of $case_name:"
            sed 's/^/    /' "$out"
            echo "--- calls:"
            sed 's/^/    /' "$world/calls.log"
        fi
        ran=$((ran + 1))
    done
done <<<"$cases"
end_world

[ $failures -eq 0 ] || { echo "$failures failures in $ran cases"; exit 1; }
echo "PASS: $ran cases of registering with OpenPegasus and SFCB through the packages' scripts"

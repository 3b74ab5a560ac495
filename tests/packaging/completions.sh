#!/usr/bin/env bash
# Checks a shell's completions for xenogen in that shell itself: after "-" it offers exactly
# the options `xenogen --help` lists, after --where exactly the keys of the README's table that
# a search can name, so that none of them can drift apart, and the lines below complete as a
# user expects. It runs in a directory holding a file, so that offering file names where none
# belong shows up.
# Usage: completions.sh bash|zsh|fish XENOGEN COMPLETIONS_DIR README
set -euo pipefail
shell=$1 xenogen=$(realpath "$2") dir=$(realpath "$3") readme=$(realpath "$4")
here=$(realpath "$(dirname "$0")")
source "$here/help_options.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch Zorg.txt

# The choices SHELL offers for LINE, one a line, sorted.
choices() {
    case $shell in
        bash) bash --norc --noprofile -c '
            compopt() { :; }  # works only while bash itself completes a line
            source "$1"
            line=$2
            set -f
            words=(${line//=/ = })  # bash splits "--option=value" at the "=", as here
            [[ $line == *" " ]] && words+=("")
            function=$(complete -p xenogen | sed -n "s/.*-F \([^ ]*\).*/\1/p")
            COMP_WORDS=("${words[@]}") COMP_CWORD=$((${#words[@]} - 1))
            COMP_LINE=$line COMP_POINT=${#line}
            "$function" xenogen "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}"
            printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/xenogen.bash" "$1" ;;
        zsh) zsh -f "$here/zsh_complete.zsh" "$dir" "$1" "$work/.zcompdump" ;;
        # fish completes "--format=j" to the whole word "--format=json"
        fish) fish --no-config -c 'source $argv[1]; complete --do-complete $argv[2]' \
            "$dir/xenogen.fish" "$1" | cut -f1 | sed 's/^--[a-z-]*=//' ;;
    esac | sed '/^$/d' | sort -u
}

failures=0
expect() {
    local line=$1 got want
    shift
    got=$(choices "$line")
    want=$(printf '%s\n' "$@" | sed '/^$/d' | sort -u)
    if [[ $got != "$want" ]]; then
        echo "$shell completes '$line' to [${got//$'\n'/ }], expected [${want//$'\n'/ }]"
        failures=$((failures + 1))
    fi
}

listed=$(help_options "$xenogen")
check_help_options "$listed" || exit 1
offered=$(choices 'xenogen -')
missing=$(comm -23 <(echo "$listed") <(echo "$offered"))
extra=$(comm -13 <(echo "$listed") <(echo "$offered"))
if [[ -n $missing || -n $extra ]]; then
    echo "$shell completes 'xenogen -' without what --help lists: [${missing//$'\n'/ }]," \
        "and with what it does not list: [${extra//$'\n'/ }]"
    failures=$((failures + 1))
fi

# After --where: the keys, which fish offers with the "=" that most conditions go on with.
keys=$(where_keys "$readme")
[[ $keys == *society* ]] || { echo "cannot read the keys from $readme"; exit 1; }
[[ $shell == fish ]] && suffix='=' || suffix=''
mapfile -t offered_keys < <(sed "s/\$/$suffix/" <<<"$keys")
offered=$(choices 'xenogen --where ')
missing=$(comm -23 <(printf '%s\n' "${offered_keys[@]}" | sort) <(echo "$offered"))
extra=$(comm -13 <(printf '%s\n' "${offered_keys[@]}" | sort) <(echo "$offered"))
if [[ -n $missing || -n $extra ]]; then
    echo "$shell completes 'xenogen --where ' without keys of the table in $readme:" \
        "[${missing//$'\n'/ }], and with what it does not list: [${extra//$'\n'/ }]"
    failures=$((failures + 1))
fi

# A line, then the choices it completes to.
expect 'xenogen --s' --seed --stdout --stats --suggest
expect 'xenogen --au' --auto-name
expect 'xenogen --ver' --verbose --version
expect 'xenogen --stdout --na' --name
expect 'xenogen --seed '           # a number
expect 'xenogen -s '
expect 'xenogen --count='
expect 'xenogen --jobs '
expect 'xenogen -j '
expect 'xenogen --max-tries '
expect 'xenogen --suggest '
expect 'xenogen --name '           # a free name, not a file's
expect 'xenogen -f ' text markdown json html svg
expect 'xenogen --format=' text markdown json html svg
expect 'xenogen --stdout --format m' markdown
expect 'xenogen --where=' "${offered_keys[@]}"
expect 'xenogen --where soc' "society$suffix"
expect 'xenogen --where extra_limb_' "extra_limb_st$suffix" "extra_limb_dx$suffix" \
    "extra_limb_sens$suffix"
expect 'xenogen --where society=hive --where iq' "iq$suffix"
# What follows a key is free text: nothing is offered (fish offers the key as it stands)
expect 'xenogen --where society=' ${suffix:+society=}
expect 'xenogen --where society=hive --m' --max-tries

exit $((failures > 0))

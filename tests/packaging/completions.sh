#!/usr/bin/env bash
# Checks a shell's completions for xenogen in that shell itself: after "-" it offers exactly
# the options of the option table, after --format its choices, after --where exactly the keys of
# the field table that a search can name, after a key's "=" its values, so that none of them can
# drift apart, and the lines below complete as a user expects. It runs in a directory holding a
# file, so that offering file names where none belong shows up.
# Usage: completions.sh bash|zsh|fish XENOGEN COMPLETIONS_DIR FIELD_TABLE OPTION_TABLE
set -euo pipefail
shell=$1 xenogen=$(realpath "$2") dir=$(realpath "$3") table=$(realpath "$4")
option_table=$(realpath "$5")
here=$(realpath "$(dirname "$0")")
source "$here/help_options.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch Zorg.txt

# Splits a command line into words as bash does for a completion function: at blanks, and
# around the characters of COMP_WORDBREAKS that are not quotes (so "--format=j" is --format, =,
# j, and "size>=b" is size, >=, b); a quoted part, closed or not, stays in its word with its
# quotes, and a backslash keeps the character after it in the word. Bash itself was seen to
# split the lines tested here so.
bash_words() {
    local line=$1 word='' quote='' char breaking=false i
    words=()
    for ((i = 0; i < ${#line}; ++i)); do
        char=${line:i:1}
        if [[ -n $quote ]]; then
            word+=$char
            [[ $char == "$quote" ]] && quote=''
        elif [[ $char == ' ' ]]; then
            [[ -n $word ]] && words+=("$word")
            word='' breaking=false
        elif [[ $char == [\>\<=\;\|\&\(:] ]]; then
            [[ $breaking == false && -n $word ]] && { words+=("$word"); word=''; }
            word+=$char breaking=true
        else
            [[ $breaking == true ]] && { words+=("$word"); word=''; }
            breaking=false
            if [[ $char == \\ ]]; then
                word+=${line:i:2}
                i=$((i + 1))
            else
                [[ $char == [\'\"] ]] && quote=$char
                word+=$char
            fi
        fi
    done
    words+=("$word")
}

# The text readline hands the completion function for a word: what follows its last word-break
# character, so nothing after an "=", and a quoted word without its quote.
readline_text() {
    local word=$1
    [[ $word == [\'\"]* ]] && word=${word:1}
    [[ $word == +([\>\<=\;\|\&\(:]) ]] && word=''
    printf '%s' "$word"
}
export -f bash_words readline_text

# The choices SHELL offers for LINE, one a line, sorted.
choices() {
    case $shell in
        bash) bash --norc --noprofile -c '
            compopt() { :; }  # works only while bash itself completes a line
            source "$1"
            set -f
            bash_words "$2"
            function=$(complete -p xenogen | sed -n "s/.*-F \([^ ]*\).*/\1/p")
            COMP_WORDS=("${words[@]}") COMP_CWORD=$((${#words[@]} - 1))
            COMP_LINE=$2 COMP_POINT=${#2}
            current=$(readline_text "${words[COMP_CWORD]}")
            "$function" xenogen "$current" "${words[COMP_CWORD - 1]}"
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

listed=$(table_options "$option_table")
check_plausible "$option_table" "$listed" || exit 1
offered=$(choices 'xenogen -')
missing=$(comm -23 <(echo "$listed") <(echo "$offered"))
extra=$(comm -13 <(echo "$listed") <(echo "$offered"))
if [[ -n $missing || -n $extra ]]; then
    echo "$shell completes 'xenogen -' without options of the option table:" \
        "[${missing//$'\n'/ }], and with what it does not have: [${extra//$'\n'/ }]"
    failures=$((failures + 1))
fi
mapfile -t formats < <(table_choices "$option_table" --format)
[[ ${#formats[@]} -ge 2 ]] || { echo "cannot read the choices of --format from $option_table"; exit 1; }

# After --where: the keys, which fish offers with the "=" that most conditions go on with.
keys=$(where_keys "$table")
[[ $keys == *society* ]] || { echo "cannot read the keys from $table"; exit 1; }
[[ $shell == fish ]] && suffix='=' || suffix=''
mapfile -t offered_keys < <(sed "s/\$/$suffix/" <<<"$keys")
offered=$(choices 'xenogen --where ')
missing=$(comm -23 <(printf '%s\n' "${offered_keys[@]}" | sort) <(echo "$offered"))
extra=$(comm -13 <(printf '%s\n' "${offered_keys[@]}" | sort) <(echo "$offered"))
if [[ -n $missing || -n $extra ]]; then
    echo "$shell completes 'xenogen --where ' without keys of the table in $table:" \
        "[${missing//$'\n'/ }], and with what it does not list: [${extra//$'\n'/ }]"
    failures=$((failures + 1))
fi

# After a key's "=": each of its values, in lower case. fish offers the whole condition.
for key in size feeding_method presentient; do
    [[ $shell == fish ]] && before="$key=" || before=''
    mapfile -t values < <(where_values "$table" "$key")
    # outside quotes, bash and zsh escape a value's blanks
    [[ $shell == fish ]] || mapfile -t values < <(printf '%q\n' "${values[@]}")
    values=("${values[@]/#/$before}")
    [[ ${#values[@]} -ge 2 ]] || { echo "cannot read the values of $key from $table"; exit 1; }
    expect "xenogen --where $key=" "${values[@]}"
done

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
expect 'xenogen -f ' "${formats[@]}"
expect 'xenogen --format=' "${formats[@]}"
expect 'xenogen --stdout --format m' markdown
expect 'xenogen --where=' "${offered_keys[@]}"
expect 'xenogen --where soc' "society$suffix"
expect 'xenogen --where extra_limb_' "extra_limb_st$suffix" "extra_limb_dx$suffix" \
    "extra_limb_sens$suffix"
expect 'xenogen --where society=hive --where iq' "iq$suffix"
expect 'xenogen --where society=hive --m' --max-tries
# A value's beginning, also after a "|" that lists another, in quotes or escaped, and after
# an ordered comparison, which needs quotes. Outside quotes, bash and zsh escape what they
# offer; a shell that completes the whole condition offers it whole.
case $shell in
    bash)
        expect "xenogen --where 'size=tiny|s" 'size=tiny|short' 'size=tiny|small'
        expect 'xenogen --where size=tiny\|s' 'tiny\|short' 'tiny\|small'
        expect "xenogen --where 'smell>=g" 'smell>=good; can track by scent'
        expect 'xenogen --where environment=tundra\ o' 'tundra\ or\ steppe'
        expect 'xenogen --where=society=h' herd hive ;;
    zsh)
        expect "xenogen --where 'size=tiny|s" short small
        expect 'xenogen --where size=tiny\|s' short small
        expect "xenogen --where 'smell>=g" 'good; can track by scent'
        expect 'xenogen --where environment=tundra\ o' 'tundra\ or\ steppe'
        expect 'xenogen --where=society=h' herd hive ;;
    fish)
        expect "xenogen --where 'size=tiny|s" 'size=tiny|short' 'size=tiny|small'
        expect 'xenogen --where size=tiny\|s' 'size=tiny|short' 'size=tiny|small'
        expect "xenogen --where 'smell>=g" 'smell>=good; can track by scent'
        expect 'xenogen --where environment=tundra\ o' 'environment=tundra or steppe'
        expect 'xenogen --where=society=h' society=herd society=hive ;;
esac

exit $((failures > 0))

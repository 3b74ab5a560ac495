# bash completion for xenogen                                         -*- shell-script -*-

_xenogen() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--option=value" reaches a completion function as three words: --option, =, value.
    if [[ $cur == = ]]; then
        cur=''
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    case $prev in
        -s | --seed | -c | --count | -n | --name)
            # a number or a free name: nothing to offer, and no file names either
            COMPREPLY=()
            return
            ;;
    esac

    local options='--seed --name --count --stdout --verbose --help --version -s -n -c -v -h -V'
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _xenogen xenogen

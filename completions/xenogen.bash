# bash completion for xenogen                                         -*- shell-script -*-

_xenogen() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} after_equals=false
    # "--option=value" reaches a completion function as three words: --option, =, value.
    if [[ $cur == = ]]; then
        cur='' after_equals=true
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]} after_equals=true
    fi
    # An "=" after a word that is not an option is a condition's, as in --where society=hive,
    # and what follows it is free text.
    if [[ $after_equals == true && $prev != -* ]]; then
        COMPREPLY=()
        return
    fi

    case $prev in
        -s | --seed | -c | --count | -n | --name | -j | --jobs | --max-tries | --suggest)
            # a number or a free name: nothing to offer, and no file names either
            COMPREPLY=()
            return
            ;;
        -f | --format)
            mapfile -t COMPREPLY < <(compgen -W 'text markdown json html svg' -- "$cur")
            return
            ;;
        --where)
            # A key, and the comparison typed straight after it: society=hive, iq>=6. The keys
            # are those of the report but the name, which is given rather than rolled; the
            # packaging tests check them against the README's table of keys.
            local keys='environment surroundings diet feeding_method secondary_diet
                secondary_feeding_method metabolism society size build weight food_chain
                offspring lifespan sexes delivery special_features movement symmetry posture
                limbs walking_limbs walking_limb_type handling_limbs handling_limb_type
                extra_limbs extra_limb_st extra_limb_dx extra_limb_sens weapons poisons
                poison_potency extraordinary_weapon integument voice_box special_comms vision
                eyes eye_placement special_vision hearing special_hearing kinesthetic
                special_kinesthetic taste smell mental_ability chauvinism_trait chauvinism
                concentration_trait concentration curiosity_trait curiosity egotism_trait
                egotism empathy_trait empathy gregariousness_trait gregariousness
                imagination_trait imagination suspicion_trait suspicion st increased_strength
                dx iq presentient ht other galactic_standing special_cases wealth'
            compopt -o nospace
            mapfile -t COMPREPLY < <(compgen -W "$keys" -- "$cur")
            return
            ;;
    esac

    local options='--seed --name --auto-name --suggest --count --format --stdout --where
        --max-tries --jobs --stats --verbose --quiet --help --version -s -n -c -f -j -v -q -h -V'
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _xenogen xenogen

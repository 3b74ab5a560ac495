# fish completion for xenogen

# The keys a --where condition can name, each with the "=" that most conditions go on with
# (fish adds no space after it, so the value follows at once). They are the keys of the report
# but the name, which is given rather than rolled; the packaging tests check them against the
# README's table of keys.
function __fish_xenogen_where_keys
    printf '%s=\tsearch key\n' environment surroundings diet feeding_method secondary_diet \
        secondary_feeding_method metabolism society size build weight food_chain offspring \
        lifespan sexes delivery special_features movement symmetry posture limbs walking_limbs \
        walking_limb_type handling_limbs handling_limb_type extra_limbs extra_limb_st \
        extra_limb_dx extra_limb_sens weapons poisons poison_potency extraordinary_weapon \
        integument voice_box special_comms vision eyes eye_placement special_vision hearing \
        special_hearing kinesthetic special_kinesthetic taste smell mental_ability \
        chauvinism_trait chauvinism concentration_trait concentration curiosity_trait curiosity \
        egotism_trait egotism empathy_trait empathy gregariousness_trait gregariousness \
        imagination_trait imagination suspicion_trait suspicion st increased_strength dx iq \
        presentient ht other galactic_standing special_cases wealth
end

complete -c xenogen -f
complete -c xenogen -s s -l seed -x -d 'Seed the dice (0 .. 18446744073709551615)'
complete -c xenogen -s n -l name -x -d 'Name the species and do not prompt'
complete -c xenogen -l auto-name -d 'Name each species with its first suggested name'
complete -c xenogen -l suggest -x -d 'Print this many suggested names instead of reports'
complete -c xenogen -s c -l count -x -d 'Generate this many species'
complete -c xenogen -s f -l format -x -d 'Write the report in this format' \
    -a 'text\t"NAME.txt, the default" markdown\tNAME.md json\tNAME.json html\t"NAME.html, a card to print" svg\t"NAME.svg, a portrait"'
complete -c xenogen -l stdout -d 'Write the reports to standard output instead of files'
complete -c xenogen -l where -x -a '(__fish_xenogen_where_keys)' -d 'Search for species that meet KEY OP VALUE'
complete -c xenogen -l max-tries -x -d 'Give up a search after this many seeds'
complete -c xenogen -s j -l jobs -x -d 'Threads that search (1 .. 256)'
complete -c xenogen -l stats -d 'Print how often each key shows each value, instead of reports'
complete -c xenogen -s v -l verbose -d 'Show the species before the prompt, or each seed'
complete -c xenogen -s q -l quiet -d 'Print nothing on standard error but errors'
complete -c xenogen -s h -l help -d 'Show the help and exit'
complete -c xenogen -s V -l version -d 'Show the version and exit'

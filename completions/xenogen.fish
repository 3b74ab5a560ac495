# fish completion for xenogen

complete -c xenogen -f
complete -c xenogen -s s -l seed -x -d 'Seed the dice (0 .. 18446744073709551615)'
complete -c xenogen -s n -l name -x -d 'Name the species and do not prompt'
complete -c xenogen -s c -l count -x -d 'Generate this many species'
complete -c xenogen -l stdout -d 'Write the reports to standard output instead of files'
complete -c xenogen -s v -l verbose -d 'Print the seed of each species on standard error'
complete -c xenogen -s h -l help -d 'Show the help and exit'
complete -c xenogen -s V -l version -d 'Show the version and exit'

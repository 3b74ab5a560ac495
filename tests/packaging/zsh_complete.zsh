#!/usr/bin/env zsh
# Prints the choices zsh lists for a command line, one a line, the way a user sees them: an
# interactive zsh on a pseudo-terminal, with the completion system and the completions in DIR,
# is sent LINE and the key that lists the choices. The listing marks every choice with
# <LC>NO<RC> before and <EC> after it (the list-colors codes), which is how they are read.
# DUMP is the completion system's cache file, which makes every run after the first quick.
# Usage: zsh_complete.zsh DIR LINE DUMP
emulate -L zsh
zmodload zsh/zpty || exit 2
local dir=$1 line=$2 dump=$3 out chunk
integer waited=0


zpty shell 'LINES=500 COLUMNS=500 zsh -f -i'
# The completion system needs only its own base functions: scanning every one would be slow.
zpty -w shell "PROMPT=''; LISTMAX=0; fpath=(${(q)dir} \${(M)fpath:#*/Completion(|/Base)})"
zpty -w shell "autoload -Uz compinit"
zpty -w shell "compinit -u -d ${(q)dump}; zmodload zsh/complist; bindkey '^I' list-choices"
zpty -w shell "zstyle ':completion:*' verbose no"
zpty -w shell "zstyle ':completion:*' list-colors 'lc=<LC>' 'rc=<RC>' 'ec=<EC>' 'no=NO'"
zpty -w shell "print SET''UP"

# Reads until the output matches PATTERN; gives up after ten seconds.
read_until() {
  while [[ $out != $~1 ]]; do
    if zpty -rt shell chunk; then
      out+=$chunk
    elif (( waited++ < 500 )); then
      sleep 0.02
    else
      print -u2 "zsh did not answer as expected: $out"
      exit 2
    fi
  done
}

# The shell lists the choices, then redraws the line it was sent (clearing to the end of the
# line, and then moving past a trailing blank if the line has one), or it rings the bell when
# there is nothing to list. Input sent before that would keep the listing from being shown.
read_until "*SETUP*"
zpty -n -w shell "$line"$'\t'
read_until "*SETUP*(\\<EC\\>*"$'\e\\[K'"*|"$'\a'"*)"
zpty -w shell $'\C-u'"print DO''NE"
read_until "*SETUP*DONE*"
zpty -d shell

out=${${out#*SETUP}%DONE*}
while [[ $out == *'<LC>NO<RC>'* ]]; do
  out=${out#*'<LC>NO<RC>'}
  print -r -- ${out%%'<EC>'*}
done

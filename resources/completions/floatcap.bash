# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for floatcap and floatcap-grab: their options, and pictures (and the folders
# on the way to them) where a file is expected. Installed under both programs' names.

# Adds the pictures and folders whose names begin with $1 to COMPREPLY.
_floatcap_pictures()
{
    local name IFS=$'\n'
    for name in $(compgen -f -- "$1"); do
        if [[ -d $name ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        case ${name,,} in
        *.png | *.jpg | *.jpeg | *.tif | *.tiff | *.gif) COMPREPLY+=("$name") ;;
        esac
    done
    compopt -o filenames 2>/dev/null
}

_floatcap()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if [[ $prev == --copy-text ]]; then
        _floatcap_pictures "$cur"
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-h --help --help-all -v --version --capture --capture-again
            --clipboard --copy-text' -- "$cur"))
    else
        _floatcap_pictures "$cur"
    fi
}

_floatcap_grab()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
    -t) COMPREPLY=($(compgen -W 'png jpeg tiff gif' -- "$cur")) ;;
    -T | -R) ;; # seconds, a rectangle: nothing to offer
    *)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '-i -R -t -T -x -r -o -S -h --help' -- "$cur"))
        else
            _floatcap_pictures "$cur"
        fi
        ;;
    esac
}

complete -F _floatcap floatcap
complete -F _floatcap_grab floatcap-grab

# SPDX-License-Identifier: GPL-3.0-or-later
# Fish completion for floatcap: its options, and pictures where a file is expected.

function __floatcap_pictures
    set -l token (commandline -ct)
    for name in $token*
        if test -d $name
            echo $name/
        else if string match -qir '\.(png|jpe?g|tiff?|gif)$' -- $name
            echo $name
        end
    end
end

complete -c floatcap -f -a '(__floatcap_pictures)'
complete -c floatcap -s h -l help -d 'Show the options'
complete -c floatcap -l help-all -d "Show the options, Qt's own included"
complete -c floatcap -s v -l version -d 'Show the version'
complete -c floatcap -l capture -d 'Start a capture'
complete -c floatcap -l capture-again -d 'Capture the area of the last capture again'
complete -c floatcap -l clipboard -d "Open the clipboard's picture as a snap"
complete -c floatcap -l copy-text -r -f -a '(__floatcap_pictures)' -d 'Print the text of a picture and exit'

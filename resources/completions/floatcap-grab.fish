# SPDX-License-Identifier: GPL-3.0-or-later
# Fish completion for floatcap-grab: its options, and pictures where a file is expected.

function __floatcap_grab_pictures
    set -l token (commandline -ct)
    for name in $token*
        if test -d $name
            echo $name/
        else if string match -qir '\.(png|jpe?g|tiff?|gif)$' -- $name
            echo $name
        end
    end
end

complete -c floatcap-grab -f -a '(__floatcap_grab_pictures)'
complete -c floatcap-grab -s i -r -f -a '(__floatcap_grab_pictures)' -d 'Interactive: pick a region, a window or a screen'
complete -c floatcap-grab -s R -x -d 'Capture this rectangle: x,y,w,h'
complete -c floatcap-grab -s t -x -a 'png jpeg tiff gif' -d 'File type'
complete -c floatcap-grab -s T -x -d 'Wait this many seconds first'
complete -c floatcap-grab -s x -d 'No shutter sound'
complete -c floatcap-grab -s r -d 'Record no resolution in the file'
complete -c floatcap-grab -s o -d 'Window mode: no drop shadow'
complete -c floatcap-grab -s S -d 'Window mode: what the screen shows'
complete -c floatcap-grab -s h -l help -d 'Show the options'

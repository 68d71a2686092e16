# bash completion for korvel-cli                           -*- shell-script -*-

_korvel_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    # The command is the first word that is not an option.
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            calc | table | phases | riseset | sky | terms | koyomi | apsides | eclipses)
                command=${words[i]}
                break
                ;;
        esac
    done

    case $prev in
        --unit)
            COMPREPLY=($(compgen -W 'year month day hour minute second' -- "$cur"))
            return
            ;;
        --format)
            case $command in
                calc | sky) COMPREPLY=($(compgen -W 'text json' -- "$cur")) ;;
                table) COMPREPLY=($(compgen -W 'csv tsv list json' -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W 'text csv json ics' -- "$cur")) ;;
            esac
            return
            ;;
        --kind)
            COMPREPLY=($(compgen -W 'solar lunar' -- "$cur"))
            return
            ;;
        --encoding)
            COMPREPLY=($(compgen -W 'cp932 utf-8' -- "$cur"))
            return
            ;;
        --output)
            _filedir
            [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
            return
            ;;
        --place)
            # The prefectures and their capitals in Latin letters; LAT,LON is typed.
            COMPREPLY=($(compgen -W 'tokyo shinjuku hokkaido sapporo aomori iwate morioka
                miyagi sendai akita yamagata fukushima ibaraki mito tochigi utsunomiya gunma
                maebashi saitama chiba kanagawa yokohama niigata toyama ishikawa kanazawa
                fukui yamanashi kofu nagano gifu shizuoka aichi nagoya mie tsu shiga otsu
                kyoto osaka hyogo kobe nara wakayama tottori shimane matsue okayama hiroshima
                yamaguchi tokushima kagawa takamatsu ehime matsuyama kochi fukuoka saga
                nagasaki kumamoto oita miyazaki kagoshima okinawa naha' -- "$cur"))
            return
            ;;
        --step | --count | --delta-t | --reference)
            # A number: nothing to offer.
            return
            ;;
    esac
    $split && return

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W 'calc table phases riseset sky terms koyomi apsides eclipses --help --version' -- "$cur"))
        return
    fi

    if [[ $cur == -* ]]; then
        local options
        case $command in
            calc) options='--delta-t --reference --age --format --json --help' ;;
            table) options='--unit --step --past --count --format --encoding
                --delta-t --reference --rebase --output --help' ;;
            phases) options='--count --format --delta-t --output --help' ;;
            riseset) options='--place --sun --twilight --format --delta-t --output --help' ;;
            sky) options='--place --delta-t --format --json --help' ;;
            terms) options='--format --delta-t --output --help' ;;
            koyomi) options='--format --no-lunar --delta-t --output --help' ;;
            apsides) options='--format --delta-t --output --help' ;;
            eclipses) options='--place --kind --format --delta-t --output --help' ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # An instant: "now" or today's date, and after a date the start of its
    # day; the lists also take the days around now, this year and this month.
    if [[ $prev =~ ^[0-9]{4,5}-[0-9]{2}-[0-9]{2}$ ]]; then
        COMPREPLY=($(compgen -W '00:00:00' -- "$cur"))
    elif [[ $command == calc || $command == table || $command == sky ]]; then
        COMPREPLY=($(compgen -W "now $(date +%F)" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "now today tomorrow yesterday $(date +%Y) $(date +%Y-%m) $(date +%F)" -- "$cur"))
    fi
} &&
    complete -F _korvel_cli korvel-cli

# ex: filetype=sh

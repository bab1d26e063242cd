# Sourced by the tests of the programs' command lines. Set `program` and `what` first.

fail() {
    echo "$what: $*" >&2
    exit 1
}

# refuses TEXT ARGUMENT...: the program must fail within two minutes with one line that holds TEXT.
refuses() {
    local text=$1 output
    shift
    output=$(timeout 120 "$program" "$@" 2>&1) && fail "succeeded with: $*"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "expected one line about '$text', got: $output"
}

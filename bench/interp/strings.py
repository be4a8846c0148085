# String building and scanning: build a 1000-character string one character
# at a time, then count one letter in it character by character; repeated.
ROUNDS = 800


def main():
    # Everything lives in a function so that names are fast locals.
    count = 0
    for iteration in range(ROUNDS):
        s = ""
        for i in range(1, 1001):
            s = s + chr(65 + i % 26)
        count = 0
        for i in range(1, len(s) + 1):
            if s[i - 1:i] == "E":
                count = count + 1
    print(count)


main()

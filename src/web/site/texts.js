// The page's own words in both languages. The program's texts (statement, reasons, answers)
// come from the binding in Chinese; the English page draws them from the facts beside them.

const label = (index) => String.fromCharCode(65 + index);
const placeList = (places) => places.map((p) => p + 1).join(', ');

export const TEXTS = {
  'zh-Hant': {
    title: '保險箱密碼',
    modes: '模式',
    modePlay: '玩題目',
    modeSolve: '解題',
    modeMake: '出題',
    languageSwitch: 'English',
    languageName: 'Switch to English',
    loading: '載入中…',
    board: '猜測',
    log: '紀錄',
    notesHelp: '點一下格子標記「對」，再點一下標記「錯」，第三下清除。',
    codeLabel: '密碼',
    submit: '送出',
    hint: '提示',
    giveUp: '放棄',
    clearMarks: '清除標記',
    grade: '難度',
    newPuzzle: '新題目',
    puzzleLink: '題目連結：',
    sendLink: '寄給朋友的連結（不含密碼）：',
    solveLabel: '猜測（每個 7 個不同的數字，四個或更多，以空白或逗號分開）',
    solveSubmit: '解題',
    makeLabel: '密碼（7 個不同的數字）',
    makeSubmit: '出題',
    cell: (guess, position, digit, mark) =>
      `${label(guess)} 第 ${position + 1} 位：${digit}${mark ? `，標記為${mark === 'r' ? '對' : '錯'}` : ''}`,
    badSeed: (value) => `連結中的種子「${value}」不正確：必須是 0 到 18446744073709551615 的整數。已換上新題目。`,
    badGuesses: (error) =>
      error.error === 'count'
        ? `連結中的猜測必須剛好 4 個，這裡有 ${error.count} 個。已換上新題目。`
        : `連結中的第 ${error.index + 1} 個猜測「${error.item}」不正確：${error.text.trim()}已換上新題目。`,
    badLink: (hash) => `看不懂這個連結「${hash}」。已換上新題目。`,
    badGrade: ({ value, names }) => `連結中的難度「${value}」不正確：必須是 ${names.join('、')} 之一。已換上新題目。`,
    anyGrade: '任何難度',
    gradeOption: (grade) => grade.difficultyLabel,
    gradeLine: (graded) => `難度: ${graded.difficultyLabel}`,
    stepLine: (number, level, text) => `${number}. （層級 ${level}）${text}`,
    hintLine: (number, count, level, text) => `提示 ${number}/${count}（層級 ${level}）：${text}`,
    pathTitle: '推理步驟：',
    notPlayable: '這些猜測不能當作題目：',
    noGuesses: '請輸入至少一個猜測。',
    guessError: (error) => `第 ${error.index + 1} 個猜測「${error.item}」：${error.text.trim()}`,
    conflicts: {
      'too-many-rights': (c) => `${label(c.cells[0][0])} 標了 ${c.cells.length} 個「對」，但每人只猜對 2 個。`,
      'neighbour-rights': (c) =>
        `${label(c.cells[0][0])} 第 ${c.cells[0][1] + 1}、${c.cells[1][1] + 1} 位都標了「對」，但猜對的兩個位置不相鄰。`,
      'too-many-wrongs': (c) => `${label(c.cells[0][0])} 標了 ${c.cells.length} 個「錯」，剩下的不夠 2 個猜對的位置。`,
      'digits-at-one-place': (c) =>
        `${label(c.cells[0][0])} 與 ${label(c.cells[1][0])} 在第 ${c.cells[0][1] + 1} 位的數字不同，卻都標了「對」。`,
      'digit-at-two-places': (c) =>
        `同一個數字在 ${label(c.cells[0][0])} 第 ${c.cells[0][1] + 1} 位與 ${label(c.cells[1][0])} 第 ${c.cells[1][1] + 1} 位都標了「對」。`,
      'right-and-wrong': (c) =>
        `${label(c.cells[0][0])} 與 ${label(c.cells[1][0])} 第 ${c.cells[0][1] + 1} 位是同一個數字，一個標「對」一個標「錯」。`,
    },
  },
  en: {
    title: 'The safe’s code',
    modes: 'Mode',
    modePlay: 'Play',
    modeSolve: 'Solve',
    modeMake: 'Make',
    languageSwitch: '中文',
    languageName: '切換成中文',
    loading: 'Loading…',
    board: 'Guesses',
    log: 'Log',
    notesHelp: 'Click a cell once to mark it right, twice to mark it wrong, a third time to clear it.',
    codeLabel: 'Code',
    submit: 'Submit',
    hint: 'Hint',
    giveUp: 'Give up',
    clearMarks: 'Clear marks',
    grade: 'Grade',
    newPuzzle: 'New puzzle',
    puzzleLink: 'Link to this puzzle:',
    sendLink: 'Link to send a friend (without the code):',
    solveLabel: 'Guesses (each 7 different digits, four or more, separated by spaces or commas)',
    solveSubmit: 'Solve',
    makeLabel: 'Code (7 different digits)',
    makeSubmit: 'Make',
    cell: (guess, position, digit, mark) =>
      `${label(guess)} place ${position + 1}: ${digit}${mark ? `, marked ${mark === 'r' ? 'right' : 'wrong'}` : ''}`,
    badSeed: (value) => `The link’s seed “${value}” is not a whole number from 0 to 18446744073709551615. Here is a new puzzle.`,
    badGuesses: (error) =>
      error.error === 'count'
        ? `A link needs exactly 4 guesses; this one has ${error.count}. Here is a new puzzle.`
        : `Guess ${error.index + 1} of the link, “${error.item}”, ${ENTRY_REASONS[error.reason]} Here is a new puzzle.`,
    badLink: (hash) => `This link, “${hash}”, is not one this page knows. Here is a new puzzle.`,
    badGrade: ({ value, names }) => `The link’s grade “${value}” is none of ${names.join(', ')}. Here is a new puzzle.`,
    anyGrade: 'any grade',
    gradeOption: (grade) => grade.difficulty,
    gradeLine: (graded) => `Grade: ${graded.difficulty}`,
    stepLine: (number, level, text) => `${number}. (level ${level}) ${text}`,
    hintLine: (number, count, level, text) => `Hint ${number}/${count} (level ${level}): ${text}`,
    pathTitle: 'The steps to the answer:',
    notPlayable: 'These guesses are no puzzle:',
    noGuesses: 'Type at least one guess.',
    guessError: (error) => `Guess ${error.index + 1}, “${error.item}”, ${ENTRY_REASONS[error.reason]}`,
    conflicts: {
      'too-many-rights': (c) => `${label(c.cells[0][0])} has ${c.cells.length} cells marked right, but each person has exactly 2.`,
      'neighbour-rights': (c) =>
        `${label(c.cells[0][0])} places ${c.cells[0][1] + 1} and ${c.cells[1][1] + 1} are both marked right, but the two right places are never neighbours.`,
      'too-many-wrongs': (c) => `${label(c.cells[0][0])} has ${c.cells.length} cells marked wrong: fewer than 2 places are left for its right digits.`,
      'digits-at-one-place': (c) =>
        `${label(c.cells[0][0])} and ${label(c.cells[1][0])} have different digits at place ${c.cells[0][1] + 1}, both marked right.`,
      'digit-at-two-places': (c) =>
        `One digit is marked right at place ${c.cells[0][1] + 1} of ${label(c.cells[0][0])} and at place ${c.cells[1][1] + 1} of ${label(c.cells[1][0])}.`,
      'right-and-wrong': (c) =>
        `${label(c.cells[0][0])} and ${label(c.cells[1][0])} hold the same digit at place ${c.cells[0][1] + 1}, marked right in one and wrong in the other.`,
    },
  },
};

const ENTRY_REASONS = {
  'wrong-length': 'must be 7 digits.',
  'not-digit': 'may hold digits only.',
  'repeated-digit': 'may not repeat a digit.',
};

const VERDICTS = {
  'too-few': (places) =>
    places.length === 0 ? 'no digit in the right place; it should have 2.'
      : `only ${places.length} digit in the right place (place ${placeList(places)}); it should have 2.`,
  'too-many': (places) => `${places.length} digits in the right place (places ${placeList(places)}); it should have only 2.`,
  neighbours: (places) => `its ${places.length} digits in the right place are neighbours (places ${placeList(places)}), which they may not be.`,
};

const guessLines = (guesses, matches) =>
  guesses.map((guess, index) => `${label(index)}: ${guess}  places ${placeList(matches[index])}`).join('\n');

// The English page's version of the program's texts, from the facts the binding gives.
export const ENGLISH = {
  story: (guesses, question) =>
    'The code of Pelto’s private safe is 7 different digits.\n' +
    `Four people guess it: ${guesses.map((g, i) => `${label(i)} guesses ${g}`).join(', ')}.\n` +
    'Pelto says: "Each of you has exactly two digits in the right place, and those two places are not next to each other."\n' +
    (question === 'code' ? 'If the four are clever enough, can they reason out the code?'
      : 'If the four are clever enough, can they reason out the code? What is it?'),
  seedLine: (seed) => `Seed: ${seed}`,
  wrong: (result, guesses) =>
    `Code ${result.code} is not right:\n` +
    result.verdicts.map((v, i) => (v.verdict === 'fits' ? null : `${label(i)} guesses ${guesses[i]}: ${VERDICTS[v.verdict](v.places)}`))
      .filter(Boolean).join('\n'),
  invalid: (result) => `That is no code: it ${ENTRY_REASONS[result.reason]}`,
  right: (code, tries, hints) =>
    `Congratulations! ${code} is the safe’s code. You tried ${tries} ${tries === 1 ? 'code' : 'codes'} and used ${hints} ${hints === 1 ? 'hint' : 'hints'}.`,
  answer: (result, guesses) =>
    `Answer: ${result.code}\nThe two digits in the right place of each guess:\n${guessLines(guesses, result.matches)}`,
  explanation: (result, guesses) => {
    if (result.matches) {
      return `The one code that fits: ${result.code}\nThe two digits in the right place of each guess:\n${guessLines(guesses, result.matches)}`;
    }
    if (result.conflict) {
      return `No code fits: these ${result.conflict.length} guesses alone leave none, so something may be mistyped:\n` +
        result.conflict.map((i) => `${label(i)}: ${guesses[i]}`).join('\n');
    }
    return `Several codes fit: ${result.count} of them.`;
  },
};

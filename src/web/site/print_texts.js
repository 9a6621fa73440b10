// The page's words about printing: the choices beside the print buttons, and the sheet's
// lines around its puzzles (its title, heading, answer line and key are in texts.js).
export const printTexts = {
  'zh-Hant': {
    printMarks: '連同我的標記、提示與答案',
    sheetSeed: '起始題號',
    sheetSolutions: '答案附解題步驟',
    sheetNameLine: '姓名：＿＿＿＿＿＿＿＿＿＿　　日期：＿＿＿＿＿＿＿＿',
    sheetRules: (digits) => `每題的密碼是 ${digits} 個不同的數字。每一列是一個人猜的密碼：每人都剛好猜對兩個數字的位置，且這兩個位置不相鄰。上方的數字是第幾位。請找出每題的密碼。`,
    sheetAgain: ({ seed, digits, people, grade, count }) =>
      `再印同一份：起始題號 ${seed}、${digits} 位數、${people} 人、${grade}、${count} 題。`,
  },
  en: {
    printMarks: 'With my marks, hints and the answer',
    sheetSeed: 'First number',
    sheetSolutions: 'Worked solutions in the answers',
    sheetNameLine: 'Name: ____________________    Date: ________________',
    sheetRules: (digits) => `Each puzzle's code is ${digits} different digits. Each row is one person's guess: exactly two of its digits are in the right places, and those two places are never neighbours. The numbers above the rows count the places. Find each code.`,
    sheetAgain: ({ seed, digits, people, grade, count }) =>
      `To print this sheet again: first number ${seed}, ${digits} digits, ${people} people, ${grade}, ${count} ${count === 1 ? 'puzzle' : 'puzzles'}.`,
  },
};

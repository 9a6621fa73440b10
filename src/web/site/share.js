// A button beside each link the page shows ([data-share] names the link): the system's share
// sheet where the browser has one, the clipboard otherwise, and a line beside the button that
// says what happened, in the page's language.
const SHOWN_FOR_MS = 5000;

async function copy(url) {
  try {
    await navigator.clipboard.writeText(url);
    return 'linkCopied';
  } catch {
    return 'linkNotCopied';
  }
}

// A share sheet the player closes is no failure, and needs no word; one that fails copies.
async function share(url) {
  try {
    await navigator.share({ title: document.title, url });
    return 'linkShared';
  } catch (error) {
    return error.name === 'AbortError' ? null : copy(url);
  }
}

// `texts()` gives the page's texts in its current language.
export function installShare(texts) {
  const canShare = typeof navigator.share === 'function';
  for (const button of document.querySelectorAll('[data-share]')) {
    button.dataset.text = canShare ? 'shareLink' : 'copyLink';
    const status = button.nextElementSibling;
    let timer;
    button.addEventListener('click', async () => {
      const url = document.getElementById(button.dataset.share).href;
      const said = await (canShare ? share(url) : copy(url));
      if (!said) return;
      status.textContent = texts()[said];
      clearTimeout(timer);
      timer = setTimeout(() => { status.textContent = ''; }, SHOWN_FOR_MS);
    });
  }
}

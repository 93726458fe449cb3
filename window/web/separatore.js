// The decimal separator of the browser's language, for both pages.
function separatoreDecimale() {
  const lingua = (navigator.languages && navigator.languages[0]) || navigator.language;
  let formato;
  try {
    formato = new Intl.NumberFormat(lingua);
  } catch (e) {
    formato = new Intl.NumberFormat();
  }
  const parte = formato.formatToParts(1.5).find((p) => p.type === 'decimal');
  return parte ? parte.value : '.';
}

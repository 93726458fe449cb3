<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Desktop</name>
    <message>
        <source>Ambivolta</source>
        <translation>Ambivolta</translation>
    </message>
    <message>
        <source>Generatori di tensione in parallelo</source>
        <translation>Parallel Voltage Generators</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico, risolti con il teorema di Thévenin</source>
        <translation>Two real voltage generators in parallel on a load, solved with Thévenin&apos;s theorem</translation>
    </message>
    <message>
        <source>circuito;Thévenin;generatore;tensione;corrente;resistenza;parallelo;</source>
        <translation>circuit;Thévenin;generator;voltage;current;resistor;parallel;</translation>
    </message>
    <message>
        <source>Finestra grande</source>
        <translation>Large window</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico</source>
        <translation>Two real voltage generators in parallel on a load</translation>
    </message>
    <message>
        <source>Ambivolta è un sussidio didattico per i circuiti in corrente continua. La sua finestra disegna due generatori reali di tensione, ciascuno una forza elettromotrice (E1, E2) dietro una resistenza interna (R1, R2), collegati in parallelo su un resistore di carico R3.</source>
        <translation>Ambivolta is a teaching aid for direct-current circuits. Its window draws two real voltage generators, each an electromotive force (E1, E2) behind an internal resistance (R1, R2), connected in parallel and feeding a load resistor R3.</translation>
    </message>
    <message>
        <source>Si cambiano i cinque parametri con i pulsanti “+” e “-” accanto alle loro caselle, oppure scrivendo un numero intero e premendo Invio, e si leggono la tensione sul carico (E3) e le tre correnti di ramo (I1, I2, I3), arrotondate ai centesimi. Un pulsante mostra i sette passi della soluzione con il teorema di Thévenin.</source>
        <translation>Change the five parameters with the “+” and “-” buttons beside their boxes, or type a whole number and press Enter, and read the voltage across the load (E3) and the three branch currents (I1, I2, I3), rounded to hundredths. A button shows the seven steps of the solution by Thévenin’s theorem.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Prepare a test</translation>
    </message>
</context>
<context>
    <name>Esercizio</name>
    <message>
        <source>Il calcolo di questo passaggio è giusto, ma parte da un tuo risultato sbagliato di un passaggio precedente: correggi prima quello.</source>
        <translation>This step is worked right, but it starts from a wrong result of yours in an earlier step: put that one right first.</translation>
    </message>
    <message>
        <source>Il valore è giusto ma il segno no: una corrente che scorre nel verso della sua freccia è positiva, una che scorre contro la freccia è negativa.</source>
        <translation>The value is right but the sign is not: a current that flows the way of its arrow is positive, one that flows against its arrow is negative.</translation>
    </message>
    <message>
        <source>Hai troncato invece di arrotondare: al centesimo si arrotonda, e quando la terza cifra decimale è 5 o più la seconda sale di uno.</source>
        <translation>You cut the number off instead of rounding it: round to the hundredth, and when the third decimal digit is 5 or more the second goes up by one.</translation>
    </message>
    <message>
        <source>I3 non si divide a metà fra i due rami: I1 e I2 sono uguali solo se i due generatori sono uguali. Ogni ramo ha la sua formula, con E3.</source>
        <translation>I3 does not split in half between the two branches: I1 and I2 are equal only when the two generators are the same. Each branch has its own formula, with E3.</translation>
    </message>
    <message>
        <source>Hai scambiato E1 ed E2: il segno di Ie è il contrario. Ie = (E1 - E2) / (R1 + R2), con E1 per prima, come la freccia di Ie.</source>
        <translation>You swapped E1 and E2, so the sign of Ie is reversed. Ie = (E1 - E2) / (R1 + R2), E1 first, as the arrow of Ie goes.</translation>
    </message>
    <message>
        <source>Nella maglia dei due generatori E1 ed E2 si oppongono: si sottraggono, non si sommano. Ie = (E1 - E2) / (R1 + R2).</source>
        <translation>In the loop of the two generators E1 and E2 oppose each other: they are subtracted, not added. Ie = (E1 - E2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>La caduta di tensione su R1 si sottrae da E1: Ve = E1 - R1 * Ie, non E1 + R1 * Ie.</source>
        <translation>The voltage drop across R1 is subtracted from E1: Ve = E1 - R1 * Ie, not E1 + R1 * Ie.</translation>
    </message>
    <message>
        <source>Con E1 va la sua resistenza R1: Ve = E1 - R1 * Ie (oppure, dal lato di E2, Ve = E2 + R2 * Ie).</source>
        <translation>E1 goes with its own resistance R1: Ve = E1 - R1 * Ie (or, from the side of E2, Ve = E2 + R2 * Ie).</translation>
    </message>
    <message>
        <source>Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: Re = (R1 * R2) / (R1 + R2), non R1 + R2.</source>
        <translation>With the generators short-circuited, R1 and R2 are in parallel, not in series: Re = (R1 * R2) / (R1 + R2), not R1 + R2.</translation>
    </message>
    <message>
        <source>1/R1 + 1/R2 è 1/Re: manca l&apos;ultimo passo, il reciproco. Re = (R1 * R2) / (R1 + R2).</source>
        <translation>1/R1 + 1/R2 is 1/Re: the last step, the reciprocal, is missing. Re = (R1 * R2) / (R1 + R2).</translation>
    </message>
    <message>
        <source>Manca Re: il carico R3 è in serie con la resistenza del generatore equivalente, I3 = Ve / (Re + R3), non Ve / R3.</source>
        <translation>Re is missing: the load R3 is in series with the resistance of the equivalent generator, I3 = Ve / (Re + R3), not Ve / R3.</translation>
    </message>
    <message>
        <source>E3 non è Ve: Ve è la tensione a vuoto, senza il carico. Con il carico attaccato E3 = R3 * I3, meno di Ve per la caduta su Re.</source>
        <translation>E3 is not Ve: Ve is the open-circuit voltage, without the load. With the load connected E3 = R3 * I3, less than Ve by the drop across Re.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 1 viene dalla differenza fra E1 e la tensione sul carico, I1 = (E1 - E3) / R1, non E1 / R1.</source>
        <translation>E3 is missing: the current of branch 1 comes from the difference between E1 and the load voltage, I1 = (E1 - E3) / R1, not E1 / R1.</translation>
    </message>
    <message>
        <source>Manca E3: la corrente del ramo 2 viene dalla differenza fra E2 e la tensione sul carico, I2 = (E2 - E3) / R2, non E2 / R2.</source>
        <translation>E3 is missing: the current of branch 2 comes from the difference between E2 and the load voltage, I2 = (E2 - E3) / R2, not E2 / R2.</translation>
    </message>
    <message>
        <source>Esercizio: due generatori reali in parallelo</source>
        <translation>Practice: two real generators in parallel</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Nuovo esercizio</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Un altro circuito, con un altro seme</source>
        <translation>Another circuit, with another seed</translation>
    </message>
    <message>
        <source>Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola i sette risultati, nell&apos;ordine, arrotondati al centesimo, poi premi &quot;Controlla&quot;. Il punto e la virgola vanno bene tutti e due.</source>
        <translation>In the circuit of the schematic E1 and E2 (in V), R1, R2 and R3 (in Ω) are given. With Thévenin&apos;s theorem work out the seven results, in order, rounded to the hundredth, then press &quot;Check&quot;. The point and the comma both do.</translation>
    </message>
    <message>
        <source>Quali correnti scorrono contro la loro freccia?</source>
        <translation>Which currents flow against their arrows?</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Questa pagina ha bisogno di JavaScript.</source>
        <translation>This page needs JavaScript.</translation>
    </message>
    <message>
        <source>Ie, la corrente nella maglia dei due generatori</source>
        <translation>Ie, the current in the loop of the two generators</translation>
    </message>
    <message>
        <source>Ve, la tensione del generatore equivalente</source>
        <translation>Ve, the voltage of the equivalent generator</translation>
    </message>
    <message>
        <source>Re, la resistenza del generatore equivalente, con i generatori cortocircuitati</source>
        <translation>Re, the resistance of the equivalent generator, with the generators short-circuited</translation>
    </message>
    <message>
        <source>I3, la corrente nel carico</source>
        <translation>I3, the current in the load</translation>
    </message>
    <message>
        <source>E3, la tensione sul carico</source>
        <translation>E3, the voltage across the load</translation>
    </message>
    <message>
        <source>I1, la corrente del generatore 1</source>
        <translation>I1, the current of generator 1</translation>
    </message>
    <message>
        <source>I2, la corrente del generatore 2</source>
        <translation>I2, the current of generator 2</translation>
    </message>
    <message>
        <source>Giusto.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Sbagliato.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Non si legge come un numero: scrivi solo il numero, senza unità, per esempio %1. Questa casella non è stata controllata.</source>
        <translation>This does not read as a number: type the number alone, without a unit, for example %1. This box was not checked.</translation>
    </message>
    <message>
        <source>Errore tipico: %1</source>
        <translation>A typical mistake: %1</translation>
    </message>
    <message>
        <source>Il passaggio svolto:</source>
        <translation>The step worked:</translation>
    </message>
    <message>
        <source>%1 su %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Sbagliato: tutte le correnti scorrono nel verso della loro freccia.</source>
        <translation>Wrong: every current flows the way of its arrow.</translation>
    </message>
    <message>
        <source>Sbagliato: contro la freccia scorre %1.</source>
        <translation>Wrong: %1 flows against its arrow.</translation>
    </message>
    <message>
        <source>Il seme nell&apos;indirizzo, &quot;%1&quot;, non è un numero intero: premi &quot;Nuovo esercizio&quot; per un altro circuito.</source>
        <translation>The seed in the address, &quot;%1&quot;, is not a whole number: press &quot;New exercise&quot; for another circuit.</translation>
    </message>
    <message>
        <source>La pagina non si avvia: %1</source>
        <translation>The page does not start: %1</translation>
    </message>
    <message>
        <source>Un circuito nuovo ogni volta, due generatori reali in parallelo su un carico: risolvilo con il teorema di Thévenin e controlla ogni passaggio.</source>
        <translation>A new circuit each time, two real generators in parallel on a load: solve it with Thévenin&apos;s theorem and check every step.</translation>
    </message>
    <message>
        <source>Cambia il segno di %1</source>
        <translation>Change the sign of %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Due generatori reali in parallelo su un carico</source>
        <translation>Two real generators in parallel on a load</translation>
    </message>
    <message>
        <source>    &apos;si sostituisce il circuito dei due Ambivolta con il bipolo equivalente<byte value="xd"/>
    &apos;di cui si calcola la tensione e la resistenza equivalente<byte value="xd"/>
    <byte value="xd"/>
    &apos;la corrente nella maglia dei due generatori é<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul dipolo equivalente é<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;la resistenza del dipolo equivalente cortocircuitando i generatori é<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;si riattacco il carico R3 e si calcola:<byte value="xd"/>
    &apos;la corrente I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul carico E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;le correnti I1 e I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</source>
        <translation>    &apos;the two generators are replaced by the equivalent two-terminal<byte value="xd"/>
    &apos;network; we compute its voltage and its resistance<byte value="xd"/>
    <byte value="xd"/>
    &apos;the current in the loop of the two generators is<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage of the equivalent two-terminal network is<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;the resistance of the equivalent network, generators shorted, is<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the load R3 is connected again, and we compute:<byte value="xd"/>
    &apos;the current I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage across the load E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;the currents I1 and I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E1 of the first real generator: the box E1 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E2 of the second real generator: the box E2 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Generatore 1</source>
        <translation>Generator 1</translation>
    </message>
    <message>
        <source>Aggiunge %p a E1</source>
        <translation>Adds %p to E1</translation>
    </message>
    <message>
        <source>Toglie %p a E1</source>
        <translation>Takes %p from E1</translation>
    </message>
    <message>
        <source>Resistenza interna R1</source>
        <translation>Internal resistance R1</translation>
    </message>
    <message>
        <source>Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the first generator, in series with E1: the box R1 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R1</source>
        <translation>Adds %p to R1</translation>
    </message>
    <message>
        <source>Toglie %p a R1; non scende sotto %f</source>
        <translation>Takes %p from R1; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I1</source>
        <translation>Current I1</translation>
    </message>
    <message>
        <source>Corrente del ramo del primo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the first generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Generatore 2</source>
        <translation>Generator 2</translation>
    </message>
    <message>
        <source>Aggiunge %p a E2</source>
        <translation>Adds %p to E2</translation>
    </message>
    <message>
        <source>Toglie %p a E2</source>
        <translation>Takes %p from E2</translation>
    </message>
    <message>
        <source>Resistenza interna R2</source>
        <translation>Internal resistance R2</translation>
    </message>
    <message>
        <source>Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the second generator, in series with E2: the box R2 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R2</source>
        <translation>Adds %p to R2</translation>
    </message>
    <message>
        <source>Toglie %p a R2; non scende sotto %f</source>
        <translation>Takes %p from R2; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I2</source>
        <translation>Current I2</translation>
    </message>
    <message>
        <source>Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the second generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Carico R3</source>
        <translation>Load R3</translation>
    </message>
    <message>
        <source>Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Resistance of the load, fed by the two generators in parallel: the box R3 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R3</source>
        <translation>Adds %p to R3</translation>
    </message>
    <message>
        <source>Toglie %p a R3; non scende sotto %f</source>
        <translation>Takes %p from R3; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I3</source>
        <translation>Current I3</translation>
    </message>
    <message>
        <source>Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in alto attraverso il carico; uguale alla somma di I1 e I2.</source>
        <translation>Current in the load, positive in the direction of the arrow: downwards, from the top wire through the load; equal to the sum of I1 and I2.</translation>
    </message>
    <message>
        <source>Tensione sul carico E3</source>
        <translation>Load voltage E3</translation>
    </message>
    <message>
        <source>Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + segna il lato positivo, in alto.</source>
        <translation>Voltage across the load: the top wire with respect to the bottom wire. The + sign marks the positive side, at the top.</translation>
    </message>
    <message>
        <source>Uando Thévenin in sette passaggi</source>
        <translation>Using Thévenin in seven steps</translation>
    </message>
    <message>
        <source>Mostra o nasconde i sette passaggi del calcolo</source>
        <translation>Shows or hides the seven steps of the calculation</translation>
    </message>
    <message>
        <source>Sette passaggi di Thévenin</source>
        <translation>Thévenin&apos;s seven steps</translation>
    </message>
    <message>
        <source>Il metodo di calcolo, passo per passo</source>
        <translation>The method of calculation, step by step</translation>
    </message>
    <message>
        <source>Valore: %1. %2</source>
        <translation>Value: %1. %2</translation>
    </message>
    <message>
        <source>+ E1, aumenta di %p</source>
        <translation>+ E1, increase by %p</translation>
    </message>
    <message>
        <source>- E1, diminuisci di %p</source>
        <translation>- E1, decrease by %p</translation>
    </message>
    <message>
        <source>+ R1, aumenta di %p</source>
        <translation>+ R1, increase by %p</translation>
    </message>
    <message>
        <source>- R1, diminuisci di %p</source>
        <translation>- R1, decrease by %p</translation>
    </message>
    <message>
        <source>+ E2, aumenta di %p</source>
        <translation>+ E2, increase by %p</translation>
    </message>
    <message>
        <source>- E2, diminuisci di %p</source>
        <translation>- E2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R2, aumenta di %p</source>
        <translation>+ R2, increase by %p</translation>
    </message>
    <message>
        <source>- R2, diminuisci di %p</source>
        <translation>- R2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R3, aumenta di %p</source>
        <translation>+ R3, increase by %p</translation>
    </message>
    <message>
        <source>- R3, diminuisci di %p</source>
        <translation>- R3, decrease by %p</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Ambivolta non si avvia: %1</source>
        <translation>Ambivolta does not start: %1</translation>
    </message>
    <message>
        <source>Ambivolta ha bisogno di JavaScript.</source>
        <translation>Ambivolta needs JavaScript.</translation>
    </message>
</context>
<context>
    <name>Spiegazione</name>
    <message>
        <source>non definito</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 1</source>
        <translation>electromotive force of generator 1</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 2</source>
        <translation>electromotive force of generator 2</translation>
    </message>
    <message>
        <source>tensione sul carico</source>
        <translation>voltage across the load</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 1</source>
        <translation>internal resistance of generator 1</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 2</source>
        <translation>internal resistance of generator 2</translation>
    </message>
    <message>
        <source>resistenza del carico</source>
        <translation>resistance of the load</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 1</source>
        <translation>current in the branch of generator 1</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 2</source>
        <translation>current in the branch of generator 2</translation>
    </message>
    <message>
        <source>corrente nel carico</source>
        <translation>current in the load</translation>
    </message>
    <message>
        <source>Valore non arrotondato: %1</source>
        <translation>Unrounded value: %1</translation>
    </message>
    <message>
        <source>Il valore è oltre ciò che la casella può mostrare (da %1 a %2): la casella mostra &quot;%3&quot;.</source>
        <translation>The value lies beyond what the box can show (from %1 to %2): the box shows &quot;%3&quot;.</translation>
    </message>
</context>
</TS>
